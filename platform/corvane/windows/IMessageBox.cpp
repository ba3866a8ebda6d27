/*
 * Turns the style bits into a list of answers and either shows them as the buttons of a modal Qt
 * box or, without a display, prints the message and answers at once. The list gives the button
 * order, the default answer and the answer to Escape, so these stay in step.
 */
#include "platform/corvane/windows/IMessageBox.h"

#include "platform/corvane/core/IWindow.h"
#include "platform/corvane/windows/IApplication.h"

#include <QMessageBox>
#include <QPushButton>

#include <iostream>
#include <utility>
#include <vector>

namespace {

constexpr unsigned long buttonStyles =
    IMessageBox::okButton | IMessageBox::okCancelButton | IMessageBox::retryCancelButton | IMessageBox::yesNoButton |
    IMessageBox::yesNoCancelButton | IMessageBox::enterButton | IMessageBox::enterCancelButton;

// The buttons of a style, in the order they are shown and counted by defButtonN.
std::vector<IMessageBox::Response> buttonsOf(unsigned long style)
{
    // Only the button bits are compared. A style with none of them, or with several at once such
    // as 0x000A, matches no case and gets a single OK.
    switch (style & buttonStyles) {
    case IMessageBox::okCancelButton: return {IMessageBox::ok, IMessageBox::cancel};
    case IMessageBox::retryCancelButton: return {IMessageBox::retry, IMessageBox::cancel};
    case IMessageBox::yesNoButton: return {IMessageBox::yes, IMessageBox::no};
    case IMessageBox::yesNoCancelButton: return {IMessageBox::yes, IMessageBox::no, IMessageBox::cancel};
    case IMessageBox::enterButton: return {IMessageBox::enter};
    case IMessageBox::enterCancelButton: return {IMessageBox::enter, IMessageBox::cancel};
    default: return {IMessageBox::ok};
    }
}

IMessageBox::Response defaultAnswer(unsigned long style)
{
    const std::vector<IMessageBox::Response> buttons = buttonsOf(style);
    // yesNoCancelButton with defButton2 (0x1010) picks index 1, which is no. With a single button
    // index 1 does not exist, so the first button is used.
    const std::size_t index = (style & IMessageBox::defButton2) ? 1 : 0;
    return buttons[index < buttons.size() ? index : 0];
}

QMessageBox::StandardButton qtButton(IMessageBox::Response response)
{
    switch (response) {
    case IMessageBox::cancel: return QMessageBox::Cancel;
    case IMessageBox::retry: return QMessageBox::Retry;
    case IMessageBox::yes: return QMessageBox::Yes;
    case IMessageBox::no: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon qtIcon(unsigned long style)
{
    // When several icon bits are set the first test that matches wins: 0x0600 holds error and
    // warning and shows the error icon.
    if (style & IMessageBox::errorIcon)
        return QMessageBox::Critical;
    if (style & IMessageBox::warningIcon)
        return QMessageBox::Warning;
    if (style & IMessageBox::queryIcon)
        return QMessageBox::Question;
    if (style & IMessageBox::informationIcon)
        return QMessageBox::Information;
    return QMessageBox::NoIcon;
}

QString fromUtf8(const IString& text)
{
    // Passing the length keeps text that follows an embedded null character.
    return QString::fromUtf8(text.c_str(), static_cast<qsizetype>(text.length()));
}

} // namespace

IMessageBox::IMessageBox(IWindow* owner) : owner_(owner) {}

IMessageBox& IMessageBox::setTitle(const IString& title)
{
    title_ = title;
    return *this;
}

IMessageBox::Response IMessageBox::show(const IString& text, unsigned long style, unsigned long)
{
    const Response answer = defaultAnswer(style);
    if (!IApplication::current().hasDisplay()) {
        std::cerr << title_.text() << '\n' << text.text() << std::endl;
        return answer;
    }

    QMessageBox box(qtIcon(style), fromUtf8(title_), fromUtf8(text), QMessageBox::NoButton,
                    owner_ ? owner_->widget() : nullptr);
    // By default Qt guesses whether a text is rich, and would render tags in a message as
    // formatting.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // Pairs each button with its answer, because the Enter button has no standard button code to
    // translate back.
    std::vector<std::pair<QAbstractButton*, Response>> shown;
    for (Response response : buttonsOf(style)) {
        // Qt has no standard Enter button; it is an accepting button of that name.
        QAbstractButton* button =
            response == enter
                ? static_cast<QAbstractButton*>(box.addButton(QStringLiteral("Enter"), QMessageBox::AcceptRole))
                : box.addButton(qtButton(response));
        // The order is used again below: the last entry becomes the Escape button, so Escape gives
        // no for yesNoButton and ok for a lone OK.
        shown.emplace_back(button, response);
    }
    for (const auto& [button, response] : shown)
        if (response == answer)
            box.setDefaultButton(static_cast<QPushButton*>(button));
    // Escape answers with the last button, as the window system does for these styles.
    box.setEscapeButton(shown.back().first);
    box.exec();
    for (const auto& [button, response] : shown)
        if (box.clickedButton() == button)
            return response;
    // Reached when no button was clicked, for instance when the box was closed by code.
    return answer;
}
