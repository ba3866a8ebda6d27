#pragma once
// A main window over a scratch folder, a private scheduler with one raw queue
// ("Office") whose printer is a loopback listener, and ways to see what printing
// did: the boxes the window shows, the bytes the printer got, the jobs the
// scheduler keeps.

#include "print/PrinterInfo.h"
#include "tests/support/PrivateScheduler.h"
#include "tests/support/SocketPrinter.h"
#include "tests/ui/support/MainWindowFixture.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class ModalAnswerer;

class PrintFixture : public MainWindowFixture {
protected:
    void SetUp() override;

    // Creates the key (a key path) with string values, in the registry the window uses.
    void writeKey(const std::string& path, const std::vector<std::pair<std::string, std::string>>& values = {});
    void deleteKey(const std::string& parentPath, const std::string& name);
    bool keyExists(const std::string& path);
    // The description of queue as the printer list gives it.
    std::unique_ptr<PrinterInfo> printerInfo(const std::string& queue);
    // The titles of the queue's jobs, finished or not.
    std::vector<std::string> jobTitles(const std::string& queue);
    // The print form of the standard branches, as the export makes it.
    std::string standardBranchesPrintForm();

    PrivateScheduler scheduler;
    SocketPrinter printer;
};

// Waits until answerer answered count boxes, then lets any late one show up.
void awaitBoxes(const ModalAnswerer& answerer, int count);
