/*
 * Shows a modal file dialog made of Qt's own file dialog embedded in a frame window, with a
 * template's extra controls below it. The constructor does the whole run: build lays out the
 * widgets, the handler is attached, an initDialog event goes out, and showModally comes last. OK
 * and Cancel arrive through onDone at finish, which either keeps the dialog open or stores the
 * outcome in pressedOK_ and fileName_ and dismisses the frame. The template's controls are reached
 * by id through controls_.
 */
#include "platform/corvane/windows/IFileDialog.h"

#include "platform/corvane/windows/FileDialogTemplate.h"
#include "platform/corvane/windows/FrameWidget.h"
#include "platform/corvane/windows/IFileDialogHandler.h"
#include "platform/corvane/windows/IHelpWindow.h"
#include "platform/corvane/windows/IWindowEvent.h"
#include "platform/corvane/windows/MnemonicText.h"
#include "platform/corvane/windows/WindowLink.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

QString fromUtf8(const IString& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<qsizetype>(text.length()));
}

// Qt's file dialog, embedded: OK and Cancel end at finish instead of closing it,
// so that a refused file leaves it as it is.
class EmbeddedFileDialog : public QFileDialog {
public:
    // Without its dialog window flags the file dialog becomes a plain child that a layout can
    // place.
    explicit EmbeddedFileDialog(QWidget* parent) : QFileDialog(parent) { setWindowFlags(Qt::Widget); }

    std::function<void(bool accepted)> onDone;

protected:
    // Accepting and rejecting both end here. The base class is not called, because it would hide
    // the embedded dialog.
    void done(int result) override
    {
        if (onDone)
            onDone(result == QDialog::Accepted);
    }
};

// Splits a proposed name into its folder and what follows the last "/".
void propose(QFileDialog& dialog, const IString& proposed)
{
    const QString name = fromUtf8(proposed);
    if (name.isEmpty())
        return;
    const qsizetype slash = name.lastIndexOf(u'/');
    if (slash >= 0)
        dialog.setDirectory(slash == 0 ? QStringLiteral("/") : name.left(slash));
    const QString file = name.mid(slash + 1);
    if (file.contains(u'*') || file.contains(u'?'))
        dialog.setNameFilter(file);
    else if (!file.isEmpty())
        dialog.selectFile(file);
}

} // namespace

IFileDialog::Settings& IFileDialog::Settings::setTitle(const IString& title)
{
    title_ = title;
    return *this;
}

IFileDialog::Settings& IFileDialog::Settings::setOKButtonText(const IString& text)
{
    okText_ = text;
    return *this;
}

IFileDialog::Settings& IFileDialog::Settings::setFileName(const IString& name)
{
    fileName_ = name;
    return *this;
}

IFileDialog::Settings& IFileDialog::Settings::setOpenDialog()
{
    saveAs_ = false;
    return *this;
}

IFileDialog::Settings& IFileDialog::Settings::setSaveAsDialog()
{
    saveAs_ = true;
    return *this;
}

IFileDialog::Settings& IFileDialog::Settings::setDialogTemplate(unsigned long templateId)
{
    template_ = templateId;
    return *this;
}

// The template id also becomes the frame's id. The handler may be null; it is not owned and must
// outlive the dialog, because the destructor calls it again.
IFileDialog::IFileDialog(IWindow*, IWindow* owner, IFileDialogHandler* handler, const Settings& settings,
                         unsigned long style)
    : IFrameWindow(settings.dialogTemplate(), owner, titleBar | systemMenu | sizingBorder), handler_(handler)
{
    build(settings, style);
    // Attached before initDialog is dispatched, so that the handler can receive that event too.
    if (handler_)
        handler_->handleEventsFor(this);
    if (WindowLink* link = WindowLink::of(this)) {
        // The template's controls exist by now, so a handler can fill them in before the dialog is
        // shown.
        IWindowEvent starting(this, initDialog);
        link->dispatch(starting);
    }
    centerOnOwner();
    showModally();
}

IFileDialog::~IFileDialog()
{
    if (handler_)
        handler_->stopHandlingEventsFor(this);
}

// The template's texts are applied before those of the settings, so a title in the settings wins.
// With no template Qt's labels stay, no controls are added and OK is the default button.
void IFileDialog::build(const Settings& settings, unsigned long style)
{
    // Relies on the frame window's widget being a FrameWidget.
    auto* frame = static_cast<FrameWidget*>(widget());
    auto* content = new QWidget(frame->centralWidget());
    auto* layout = new QVBoxLayout(content);
    auto* files = new EmbeddedFileDialog(content);
    // A native dialog has no Qt widgets to embed, search or disable, as the steps below need.
    files->setOption(QFileDialog::DontUseNativeDialog);
    files->setOption(QFileDialog::DontConfirmOverwrite);
    // AnyFile also accepts a name that does not exist yet, even in an open dialog.
    files->setFileMode(QFileDialog::AnyFile);
    files->setAcceptMode(settings.isSaveAsDialog() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Patterns match names in any letter case.
    files->setFilter(files->filter() & ~QDir::CaseSensitive);
    layout->addWidget(files);

    const FileDialogTemplate* shape = fileDialogTemplate(settings.dialogTemplate());
    if (shape) {
        setTitle(shape->title);
        files->setLabelText(QFileDialog::FileName, mnemonicText(shape->fileNameLabel));
        files->setLabelText(QFileDialog::FileType, mnemonicText(shape->fileTypeLabel));
        files->setLabelText(QFileDialog::LookIn, mnemonicText(shape->directoryLabel));
    }
    if (!settings.title().isEmpty())
        setTitle(settings.title());
    if (!settings.okButtonText().isEmpty())
        files->setLabelText(QFileDialog::Accept, mnemonicText(settings.okButtonText()));
    files->setLabelText(QFileDialog::Reject, QStringLiteral("Cancel"));
    propose(*files, settings.fileName());

    // Qt puts either an Open or a Save button in the box, depending on the accept mode; button()
    // gives null for the one that is not there.
    if (auto* buttons = files->findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Open) ? buttons->button(QDialogButtonBox::Open)
                                                                      : buttons->button(QDialogButtonBox::Save)) {
            const bool isDefault = !shape || shape->okIsDefault;
            // An auto-default button becomes the default as soon as it gets the focus, so clearing
            // the default alone would not last.
            ok->setAutoDefault(isDefault);
            ok->setDefault(isDefault);
        }
        if (style & helpButton) {
            QPushButton* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
            // Help gives what F1 gives in the dialog, from the help of its owners.
            QObject::connect(help, &QPushButton::clicked, frame, [this] {
                // The search starts above the dialog and stops at the nearest owner frame that has
                // a help window; if there is none, the click does nothing.
                for (IWindow* up = owner(); up; up = up->owner())
                    if (auto* served = dynamic_cast<IFrameWindow*>(up); served && served->helpWindow()) {
                        served->helpWindow()->showContextHelp(this, 0, nullptr);
                        return;
                    }
            });
        }
    }
    // "listView" is the object name inside Qt's file dialog. Should Qt change it, the loop would
    // find nothing and the list would stay enabled.
    if (settings.isSaveAsDialog() && !(style & enableFileList))
        for (QAbstractItemView* list : files->findChildren<QAbstractItemView*>(QStringLiteral("listView")))
            list->setEnabled(false);

    if (shape && !shape->controls.empty()) {
        auto* area = new QWidget(content);
        addTemplateControls(area, shape->id);
        layout->addWidget(area);
    }
    // Cancel, or an OK without a selection, passes an empty name on.
    files->onDone = [this, files](bool accepted) {
        const QStringList chosen = files->selectedFiles();
        finish(accepted, accepted && !chosen.isEmpty() ? IString(chosen.first().toStdString()) : IString());
    };
    frame->body()->addWidget(content);
    // The frame is sized once all its parts are in, before the constructor centres it.
    frame->resize(frame->sizeHint());
}

// Works in two passes, because turning the template's bottom-left origin into Qt's top-left one
// needs the final height: the first makes and measures the controls, the second places them. The
// caller passes the id of a template it has found, so shape is not null.
void IFileDialog::addTemplateControls(QWidget* area, unsigned long templateId)
{
    const FileDialogTemplate* shape = fileDialogTemplate(templateId);
    const QFontMetrics metrics(area->font());
    // Dialog units: a quarter of the average character width, an eighth of its height.
    const auto across = [&](int units) { return units * metrics.averageCharWidth() / 4; };
    // Multiplying before dividing keeps small sizes from being rounded away: with a font height of
    // 16, up(3) is 48 / 8 = 6.
    const auto up = [&](int units) { return units * metrics.height() / 8; };

    struct Placed {
        const FileDialogControl* control;
        QWidget* widget;
        // Room above the template's rectangle.
        int above;
    };
    std::vector<Placed> placed;
    int width = 0, height = 0;
    for (const FileDialogControl& control : shape->controls) {
        QWidget* made = nullptr;
        int above = 0;
        switch (control.kind) {
        case FileDialogControl::groupBox: {
            auto* box = new QGroupBox(mnemonicText(control.text), area);
            // Qt draws the title above the frame, where the templates' frame runs
            // through the title's middle: the title gets room of its own above, so
            // that the frame still encloses the controls placed inside it.
            above = std::max(0, box->contentsRect().top() - up(4));
            made = box;
            break;
        }
        case FileDialogControl::radioButton: made = new QRadioButton(mnemonicText(control.text), area); break;
        case FileDialogControl::entryField: made = new QLineEdit(QString::fromUtf8(control.text), area); break;
        }
        made->setObjectName(QString::number(control.id));
        // Ids must be unique within a template, as a repeated one would replace the earlier
        // control here.
        controls_[control.id] = made;
        // The address leads into the static template table, not to a loop copy, so it still holds
        // in the second pass.
        placed.push_back({&control, made, above});
        width = std::max(width, across(control.x + control.width));
        height = std::max(height, up(control.y + control.height) + above);
    }
    // Margins of four units on the right and at the top, as on the left and below.
    width += across(4);
    height += up(4);
    area->setFixedHeight(height);
    area->setMinimumWidth(width);

    for (const Placed& item : placed) {
        const FileDialogControl& control = *item.control;
        // A control that needs more height than the template gives grows upwards, its bottom edge
        // staying in place.
        const int controlHeight = std::max(up(control.height), item.widget->sizeHint().height()) + item.above;
        // In an area 100 high, a control 24 high with up(y) = 20 gets its top at 56, so its bottom
        // is at 80, 20 above the area's lower edge.
        item.widget->setGeometry(across(control.x), height - up(control.y) - controlHeight, across(control.width),
                                 controlHeight);
    }
}

// Only an accepted file is put to the handler. When it refuses, nothing is stored and the dialog
// stays open for another choice; without a handler each file is accepted.
void IFileDialog::finish(bool accepted, const IString& file)
{
    if (accepted && handler_ && !handler_->checkChosenFile(file, *this))
        return;
    pressedOK_ = accepted;
    fileName_ = accepted ? file : IString();
    // Comes after the outcome is stored, so that the fields are ready when the dialog goes away.
    dismiss(accepted ? 1 : 0);
}

// An unknown id, or a control that is no radio button, gives false.
bool IFileDialog::isSelected(unsigned long controlId) const
{
    const auto found = controls_.find(controlId);
    auto* button = found == controls_.end() ? nullptr : qobject_cast<QRadioButton*>(found->second);
    return button && button->isChecked();
}

// The radio buttons share one parent widget, so Qt unchecks the others when one is checked, even
// across group boxes. Ids of other controls are ignored.
IFileDialog& IFileDialog::select(unsigned long controlId)
{
    const auto found = controls_.find(controlId);
    if (auto* button = found == controls_.end() ? nullptr : qobject_cast<QRadioButton*>(found->second))
        button->setChecked(true);
    return *this;
}

// An empty result can mean an empty field, an unknown id or a control that is no entry field.
IString IFileDialog::controlText(unsigned long controlId) const
{
    const auto found = controls_.find(controlId);
    if (auto* entry = found == controls_.end() ? nullptr : qobject_cast<QLineEdit*>(found->second))
        return IString(entry->text().toStdString());
    return IString();
}

IFileDialog& IFileDialog::setControlText(unsigned long controlId, const IString& text)
{
    const auto found = controls_.find(controlId);
    if (auto* entry = found == controls_.end() ? nullptr : qobject_cast<QLineEdit*>(found->second))
        entry->setText(fromUtf8(text));
    return *this;
}

IFileDialog& IFileDialog::setTextLimit(unsigned long controlId, unsigned long characters)
{
    const auto found = controls_.find(controlId);
    // Unlike IEntryField::setLimit, this cuts a text that is already longer, as QLineEdit does.
    if (auto* entry = found == controls_.end() ? nullptr : qobject_cast<QLineEdit*>(found->second))
        entry->setMaxLength(static_cast<int>(characters));
    return *this;
}
