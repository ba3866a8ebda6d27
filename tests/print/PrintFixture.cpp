#include "tests/print/PrintFixture.h"

#include "print/PrinterContainer.h"
#include "print/PrinterRecord.h"
#include "store/KeyHandle.h"
#include "store/RegistryStore.h"
#include "store/ValueType.h"
#include "tests/support/ModalAnswerer.h"

#include <QTest>

#include <cups/cups.h>

#include <sstream>
#include <thread>

void PrintFixture::SetUp()
{
    MainWindowFixture::SetUp();
    ASSERT_TRUE(scheduler.isRunning());
    ASSERT_TRUE(scheduler.addQueue("Office", printer.port()));
    ASSERT_TRUE(scheduler.setDefault("Office"));
}

void PrintFixture::writeKey(const std::string& path, const std::vector<std::pair<std::string, std::string>>& values)
{
    RegistryStore store;
    KeyHandle key;
    ASSERT_TRUE(store.createKey(parseKeyPath(path.c_str()), key));
    for (const auto& [name, data] : values)
        ASSERT_TRUE(store.setValue(key, name.c_str(), ValueTypeString,
                                   reinterpret_cast<const std::uint8_t*>(data.c_str()),
                                   static_cast<std::uint32_t>(data.size() + 1)));
    store.closeKey(key, 0);
}

void PrintFixture::deleteKey(const std::string& parentPath, const std::string& name)
{
    RegistryStore store;
    KeyHandle parent;
    ASSERT_TRUE(store.openKey(parseKeyPath(parentPath.c_str()), 0xFF, parent));
    ASSERT_TRUE(store.deleteSubKey(parent, name.c_str()));
    store.closeKey(parent, 0);
    // The registry commits a thread's writes for the others a little later; a job
    // started before that would still find the key.
    const std::string path = parentPath + "\\" + name;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        bool seen = true;
        std::thread([&] { seen = keyExists(path); }).join();
        return !seen;
    }));
}

bool PrintFixture::keyExists(const std::string& path)
{
    RegistryStore store;
    KeyHandle key;
    if (!store.openKey(parseKeyPath(path.c_str()), 0x41, key))
        return false;
    store.closeKey(key, 0);
    return true;
}

std::unique_ptr<PrinterInfo> PrintFixture::printerInfo(const std::string& queue)
{
    PrinterContainer list(102, nullptr, nullptr);
    ICnrCtl::ObjectCursor cursor(list);
    for (ICnrObj* record = cursor.first(); record; record = cursor.next()) {
        if (record->iconText() == queue.c_str())
            return std::make_unique<PrinterInfo>(static_cast<PrinterRecord*>(record)->printerInfo);
    }
    return nullptr;
}

std::vector<std::string> PrintFixture::jobTitles(const std::string& queue)
{
    cupsSetServer(nullptr);
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
    std::vector<std::string> titles;
    for (int index = 0; index < count; ++index)
        titles.emplace_back(jobs[index].title);
    cupsFreeJobs(count, jobs);
    return titles;
}

std::string PrintFixture::standardBranchesPrintForm()
{
    RegistryStore store;
    std::ostringstream text;
    IString path;
    store.exportFile(text, path, nullptr, nullptr, 1, 1);
    return text.str();
}

void awaitBoxes(const ModalAnswerer& answerer, int count)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.answered() >= count; }, 60000));
    processQueuedEvents();
}
