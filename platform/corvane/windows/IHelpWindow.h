#pragma once
// The help window of a frame: help panels from help files, shown in a window of
// their own. A help table maps each frame to the panels of its windows and menu
// items; F1 in the frame (or in a window it owns) shows the panel for what has the
// focus, or the frame's extended help when the table names nothing for it.

#include "platform/corvane/core/IString.h"

#include <QPointer>

#include <memory>

class HelpFile;
class IFrameWindow;
class IWindow;
class QTextBrowser;
class QWidget;
class HelpKeyFilter;

class IHelpWindow {
public:
    IHelpWindow(unsigned long helpTableId, IFrameWindow* frame);
    ~IHelpWindow();
    IHelpWindow(const IHelpWindow&) = delete;
    IHelpWindow& operator=(const IHelpWindow&) = delete;

    // Adds the help files named in fileNames (blank-separated). A name without a
    // folder is looked for in the folders that NORIX_HELP lists (separated by ";" or
    // ":"), then beside the program and in the resources folder next to it. Raises an
    // IException when a file is not found or holds no panels; help stays unavailable
    // until a file is added.
    IHelpWindow& addLibraries(const IString& fileNames);
    IHelpWindow& setTitle(const IString& title);

    // Shows panel panelId; does nothing when no help file holds it.
    IHelpWindow& show(unsigned long panelId);

    // Shows the keys help that the frame's help handlers name.
    void showKeysHelp();

    // The help F1 gives in window (the frame or a frame it owns) with item (a menu
    // item id, 0 for none) and focus; false when this help does not serve window.
    bool showContextHelp(IWindow* window, unsigned long item, QWidget* focus);

private:
    friend class HelpKeyFilter;
    unsigned long table_;
    IFrameWindow* frame_;
    std::unique_ptr<HelpFile> help_;
    QPointer<QWidget> window_;
    QTextBrowser* browser_ = nullptr;
    QPointer<HelpKeyFilter> keyFilter_;
};
