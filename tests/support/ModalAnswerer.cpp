/*
 * Watches for modal windows with a 10 ms timer, which keeps firing inside the loop that such a
 * window runs. Each poll handles at most one new window: it finds the ending button, applies the
 * prepared answer, records title and text, and queues the click. next_ selects the answer and
 * moves on only when the button was found, so an unanswerable window uses none up.
 */
#include "tests/support/ModalAnswerer.h"

#include "platform/corvane/windows/IApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace {

QString withoutMnemonic(QString text)
{
    return text.remove(u'&');
}

QString fromUtf8(const IString& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<qsizetype>(text.length()));
}

QAbstractButton* buttonLabelled(QWidget* window, const IString& label)
{
    QAbstractButton* found = nullptr;
    // There is no early exit, so the last visible match wins when several buttons share a label.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible() && withoutMnemonic(button->text()) == fromUtf8(label))
            found = button;
    return found;
}

} // namespace

void clickFromEventLoop(QAbstractButton* button)
{
    QMetaObject::invokeMethod(
        button,
        [button = QPointer<QAbstractButton>(button)] {
            if (button)
                button->click();
        },
        Qt::QueuedConnection);
}

ModalAnswerer::ModalAnswerer(const IString& buttonText, int count)
    : answers_(static_cast<std::size_t>(count), ModalAnswer{buttonText, {}, {}, {}, {}})
{
    start();
}

ModalAnswerer::ModalAnswerer(std::vector<ModalAnswer> answers) : answers_(std::move(answers))
{
    start();
}

void ModalAnswerer::start()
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
    // lastSeen_ keeps a window from being answered again while its queued click is pending, and an
    // unanswerable one from being counted at each tick. As a QPointer it turns null when the
    // window is destroyed, so a new window at the same address still counts as new.
    if (!modal || !modal->isVisible() || next_ >= answers_.size() || modal == lastSeen_)
        return;
    const ModalAnswer& answer = answers_[next_];
    QAbstractButton* target = buttonLabelled(modal, answer.button);
    lastSeen_ = modal;
    if (!target) {
        ++unanswerable_;
        return;
    }
    if (answer.look)
        answer.look(modal);
    for (const auto& [name, text] : answer.entries)
        if (auto* entry = modal->findChild<QLineEdit*>(fromUtf8(name)))
            entry->setText(fromUtf8(text));
    if (!answer.fileName.isEmpty())
        if (auto* files = modal->findChild<QFileDialog*>())
            if (auto* field = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                field->setText(fromUtf8(answer.fileName));
    for (const IString& choice : answer.choices)
        if (QAbstractButton* button = buttonLabelled(modal, choice))
            button->click();
    titles_.emplace_back(modal->windowTitle().toStdString());
    auto* box = qobject_cast<QMessageBox*>(modal);
    // Other windows add an empty text, which keeps texts_ and titles_ in step by index.
    texts_.emplace_back(box ? box->text().toStdString() : std::string());
    if (++next_ == answers_.size())
        timer_->stop();
    // Comes last, when everything has been read from the window, since the click may close it.
    clickFromEventLoop(target);
}
