/*
 * Merges help files into one set of panels and shows a panel as HTML in a separate window. That
 * window and an application-wide key filter are created once the named files have loaded. The
 * filter turns F1 into a window, a menu item id and a focus widget, which showContextHelp maps
 * through the help table to a panel id. Keys help goes another way: the frame's handlers are asked
 * by an event and leave the panel id in its result. Both ways end in show.
 */
#include "platform/corvane/windows/IHelpWindow.h"

#include "platform/corvane/core/IException.h"
#include "platform/corvane/windows/HelpFile.h"
#include "platform/corvane/windows/HelpTable.h"
#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IWindowEvent.h"
#include "platform/corvane/windows/WindowLink.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <string>

// Watches the whole application for F1, since a menu that is open takes the keys.
class HelpKeyFilter : public QObject {
public:
    explicit HelpKeyFilter(IHelpWindow* help) : help_(help) { qApp->installEventFilter(this); }

protected:
    // Returning true consumes the key, so F1 reaches the focused widget or open menu only when
    // help does not serve the window.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || key->isAutoRepeat())
            return false;
        unsigned long item = 0;
        QWidget* top = QApplication::activeWindow();
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            if (QAction* action = menu->activeAction())
                item = action->data().toULongLong();
            // Submenus are pop-ups whose parents are pop-ups too. Climbing past them reaches the
            // widget the menu was opened from, and so the window that F1 is about.
            QWidget* below = menu;
            while (below && below->windowType() == Qt::Popup)
                below = below->parentWidget();
            top = below ? below->window() : nullptr;
        }
        return help_->showContextHelp(WindowLink::windowOf(top), item, QApplication::focusWidget());
    }

private:
    IHelpWindow* help_;
};

namespace {

QStringList helpFolders()
{
    QStringList folders;
    const QString listed = qEnvironmentVariable("NORIX_HELP");
    for (const QString& folder : listed.split(QRegularExpression(QStringLiteral("[;:]")), Qt::SkipEmptyParts))
        folders << folder;
    const QString programFolder = QCoreApplication::applicationDirPath();
    // These come after the listed folders, so a file in a NORIX_HELP folder wins over one of the
    // same name beside the program.
    folders << programFolder << programFolder + QStringLiteral("/../resources");
    return folders;
}

QString locate(const QString& name)
{
    // A name with a folder is taken as it stands and is not looked for elsewhere.
    if (QFileInfo(name).isAbsolute() || name.contains(u'/'))
        return QFileInfo::exists(name) ? name : QString();
    for (const QString& folder : helpFolders()) {
        const QString candidate = QDir(folder).filePath(name);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

QString panelHtml(const HelpPanel& panel)
{
    QString html = QStringLiteral("<h2>") + panel.title.toHtmlEscaped() + QStringLiteral("</h2>");
    // A blank line separates paragraphs, a single newline becomes a line break. Escaping must come
    // before the breaks are inserted, or their tags would be shown as text.
    for (const QString& paragraph : panel.body.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        html += QStringLiteral("<p>") + paragraph.trimmed().toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) +
                QStringLiteral("</p>");
    return html;
}

} // namespace

IHelpWindow::IHelpWindow(unsigned long helpTableId, IFrameWindow* frame) : table_(helpTableId), frame_(frame)
{
    IApplication::current().startWindowSystem();
    if (frame_)
        frame_->helpWindow_ = this;
}

IHelpWindow::~IHelpWindow()
{
    // A later help window for the same frame may have taken this place; its registration must
    // stay.
    if (frame_ && frame_->helpWindow_ == this)
        frame_->helpWindow_ = nullptr;
    // Both are QPointers: the help window is a child of the frame's widget and may already have
    // gone with it, which makes the pointer null and the delete harmless.
    delete keyFilter_.data();
    delete window_.data();
}

IHelpWindow& IHelpWindow::addLibraries(const IString& fileNames)
{
    const QStringList names = QString::fromUtf8(fileNames.c_str()).split(u' ', Qt::SkipEmptyParts);
    if (names.isEmpty())
        throw IException("No help file named");
    for (const QString& name : names) {
        std::optional<HelpFile> loaded;
        if (const QString path = locate(name); !path.isEmpty())
            loaded = HelpFile::load(path);
        if (!loaded)
            throw IException("Help file " + IString(name.toStdString()) + " not found");
        // The first file becomes the panel set and later ones are merged into it, also across
        // several calls.
        if (!help_)
            help_ = std::make_unique<HelpFile>(std::move(*loaded));
        else
            help_->merge(*loaded);
    }
    // True again if the frame's widget has taken the window with it. browser_ is a plain pointer
    // to a child of window_, so it may be used only while window_ is not null.
    if (!window_) {
        window_ = new QWidget(frame_ ? frame_->widget() : nullptr, Qt::Window);
        window_->setObjectName(QStringLiteral("helpWindow"));
        window_->resize(520, 420);
        auto* layout = new QVBoxLayout(window_);
        layout->setContentsMargins(0, 0, 0, 0);
        browser_ = new QTextBrowser(window_);
        layout->addWidget(browser_);
    }
    if (!keyFilter_)
        keyFilter_ = new HelpKeyFilter(this);
    return *this;
}

IHelpWindow& IHelpWindow::setTitle(const IString& title)
{
    // The title is not stored, so it takes effect only after addLibraries has created the window.
    if (window_)
        window_->setWindowTitle(QString::fromUtf8(title.c_str()));
    return *this;
}

IHelpWindow& IHelpWindow::show(unsigned long panelId)
{
    const HelpPanel* panel = help_ ? help_->panel(panelId) : nullptr;
    if (!panel || !window_)
        return *this;
    browser_->setHtml(panelHtml(*panel));
    window_->show();
    window_->raise();
    return *this;
}

void IHelpWindow::showKeysHelp()
{
    if (!frame_)
        return;
    IWindowEvent asking(frame_, IWindowEvent::keysHelp);
    WindowLink* link = WindowLink::of(frame_);
    // The handlers answer during dispatch; the result counts only when one of them reports the
    // event handled.
    if (link && link->dispatch(asking))
        show(asking.result());
}

bool IHelpWindow::showContextHelp(IWindow* window, unsigned long item, QWidget* focus)
{
    // Help serves our frame and the frames it owns (its dialogs).
    IWindow* served = window;
    while (served && served != frame_)
        served = served->owner();
    if (!served || !help_)
        return false;
    // The entry is looked up by the id of the window F1 was pressed in, so a dialog needs an entry
    // of its own and does not borrow the frame's.
    const std::optional<HelpTableEntry> entry = helpTableEntry(table_, window->id());
    if (!entry)
        return false;
    std::optional<unsigned long> panel;
    if (item != 0)
        panel = helpSubtablePanel(entry->subtable, item);
    // Searches from the focus outward, so the innermost control named in the subtable wins. With
    // focus in a field inside control 210, the field is tried first, then 210, then what encloses
    // it. The window itself is tried last, since the break follows the lookup.
    for (QWidget* up = focus; !panel && up; up = up->parentWidget()) {
        if (IWindow* control = WindowLink::windowOf(up))
            panel = helpSubtablePanel(entry->subtable, control->id());
        if (up == window->widget())
            break;
    }
    show(panel.value_or(entry->extendedPanel));
    return true;
}
