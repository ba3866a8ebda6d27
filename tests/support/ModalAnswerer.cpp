#include "tests/support/ModalAnswerer.h"

#include "platform/corvane/windows/IApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

QString withoutMnemonic(QString text)
{
    return text.remove(u'&');
}

} // namespace

ModalAnswerer::ModalAnswerer(const IString& buttonText, int count) : buttonText_(buttonText), remaining_(count)
{
    IApplication::current().startWindowSystem();
    timer_ = new QTimer;
    // Polling: the modal window appears inside a loop the test does not control.
    timer_->setInterval(10);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { poll(); });
    timer_->start();
}

ModalAnswerer::~ModalAnswerer()
{
    delete timer_.data();
}

void ModalAnswerer::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || remaining_ <= 0 || modal == lastSeen_)
        return;
    const QString wanted = QString::fromUtf8(buttonText_.c_str());
    QAbstractButton* target = nullptr;
    for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
        if (button->isVisible() && withoutMnemonic(button->text()) == wanted)
            target = button;
    lastSeen_ = modal;
    if (!target) {
        ++unanswerable_;
        return;
    }
    titles_.emplace_back(modal->windowTitle().toStdString());
    auto* box = qobject_cast<QMessageBox*>(modal);
    texts_.emplace_back(box ? box->text().toStdString() : std::string());
    if (--remaining_ == 0)
        timer_->stop();
    target->click();
}
