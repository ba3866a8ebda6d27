#pragma once
// The program's one frame window. It owns the menu bar, the accelerators, the help
// window, the split canvas that holds the key tree and the value list, the status
// line, and the handlers that connect commands, help, closing and the
// notifications of background jobs to the rest of the program. It is also a
// store, through which it keeps its settings in the user profile (application
// "Registry Editor"):
//
//   "Split Percentage"  DWORD   the key tree's share of the split canvas (30)
//   "Vertical Split"    DWORD   1 side by side, 0 the tree above the list (1)
//   "Status Line On"    DWORD   1 shown, 0 hidden (1)
//   "Window Size"       string  width "," height, in pixels (as the frame opens)
//
// Built once by main on its stack; the constructor ends by showing it. Closing the
// frame, by Exit or otherwise, saves the settings. Everything here runs on the
// first thread; background jobs reach it only through posted NotifyEvents.

#include "dialogs/JobOwner.h"
#include "dialogs/RunningJobs.h"
#include "platform/corvane/core/IResourceLibrary.h"
#include "platform/corvane/core/IString.h"
#include "platform/corvane/windows/IAccelerator.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IHelpWindow.h"
#include "platform/corvane/windows/IMenuBar.h"
#include "store/RegistryStore.h"
#include "ui/tree/KeyTree.h"
#include "ui/values/ValueList.h"
#include "ui/window/FindState.h"
#include "ui/window/MainCommandHandler.h"
#include "ui/window/MainFrameHandler.h"
#include "ui/window/MainHelpHandler.h"
#include "ui/window/NotifyHandler.h"
#include "ui/window/SearchSlice.h"

#include <cstdint>
#include <memory>

class ISplitCanvas;
class IStaticText;
class KeyRecord;
class SearchProgressWindow;
class ValueRecord;

class MainWindow : public IFrameWindow, public RegistryStore, public JobOwner {
public:
    // frameId gives the title and the icon (1000).
    explicit MainWindow(unsigned long frameId);
    // Saves the settings first when the frame was not closed; waits for the export
    // and import jobs that still run.
    ~MainWindow() override;

    // Builds the key tree again: "My Computer" with its six roots, and every
    // profile file that was shown and still opens; expands "My Computer" when asked.
    virtual void rebuildTree(bool expandRoot);
    // Reads the expanded keys below "My Computer" again, or rebuilds the tree
    // when "My Computer" is collapsed; the wait pointer shows meanwhile.
    virtual void refreshTree();

    // The file commands. Each runs its file dialog and returns when the dialog has
    // closed; an export or import goes on in a thread of its own and reports
    // through a NotifyEvent. The dialogs remember the folder of the chosen file.
    void showExportDialog();
    void showImportDialog();
    void showOpenProfileDialog();
    // Removes the cursored record when it is a profile file, closing the file.
    void closeSelectedProfile();
    // Opens file as a profile and shows it at the top of the tree, its path in
    // double quotes, with its applications; 0 when it does not open as a profile.
    int addProfileToTree(const IString& file);

    // Saves the settings, then asks the frame to close.
    IFrameWindow& close() override;
    // Shows pointer on the desktop at once, then over the frame.
    IFrameWindow& applyPointerShape(IPointerHandle pointer) override;

    // Writes the settings to the user profile; failures are silent.
    void saveSettings();
    // Reads the settings, then builds the split canvas and (unless they say it is
    // hidden) the status line; may size the frame. Called once, by the constructor.
    void loadSettings();
    // Replaces the split canvas by one of the other orientation, keeping the
    // shares; the first call builds the canvas from the stored share.
    void toggleSplitOrientation();
    // Shows or hides the status line below the client, and checks item 2062 by it.
    void toggleStatusLine();
    // The status line's text; nothing while the status line is hidden.
    void setStatusText(const IString& text);

    // Find (askFirst: the Find window first, as also when no text was entered
    // yet) and Find Next: searches from the key tree's cursored key behind the
    // progress window, selects the hit, or says that nothing more was found. 0 when
    // the Find window was cancelled, else 1.
    virtual int find(bool askFirst);
    // One search step from startKey, run in slices (findSlice): true on a hit,
    // which is selected and shown; false at the end of the tree, on Cancel, or
    // when the slice ended (findSlice.paused(); the next call resumes).
    bool findNext();
    // The values of key from the current position; true on a value hit to report.
    bool searchKeyValues(KeyRecord* key);
    bool matchValueData(ValueRecord* record);

    // What the export, import and print dialogs and jobs use: the key tree's
    // selection and records, this window, and the jobs it waits for.
    IString selectedBranchPath() override;
    bool findBranch(const IString& displayPath, IString& fullPath, KeyHandle& rootKey, IString& subKeyPath) override;
    IWindow& ownerWindow() override;
    RunningJobs& runningJobs() override;

private:
    // The application of the settings, created when absent if create is set.
    bool openSettings(KeyHandle& application, bool create);
    bool readDword(const KeyHandle& application, unsigned long nameId, std::uint32_t& value);
    void writeDword(const KeyHandle& application, unsigned long nameId, std::uint32_t value);
    bool matchesSearchText(const IString& text) const;
    // Forgets a position whose records are gone since the last step.
    void dropVanishedPosition();
    // After a search: both views draw again, the list showing the selected key.
    void endSearch();
    // "Split Percentage", or 30 when it cannot be read.
    unsigned long storedSplitPercentage();

    // Members, in the order they are built; those that other parts of the
    // program use are public.
public:
    IHelpWindow helpWindow;
    IResourceLibrary resourceLibrary;
    // The "My Computer" record; replaced by every rebuild.
    KeyRecord* rootRecord = nullptr;

private:
    IStaticText* statusLine_ = nullptr;
    ISplitCanvas* splitCanvas_ = nullptr;

public:
    KeyTree keyTree;
    ValueList valueList;
    IMenuBar menuBar;

private:
    IAccelerator accelerators_;
    MainFrameHandler frameHandler_;
    MainCommandHandler commandHandler_;
    MainHelpHandler helpHandler_;
    NotifyHandler notifyHandler_;

public:
    FindState findState;
    // The window of the last search; replaced by the next one.
    std::unique_ptr<SearchProgressWindow> findProgressWindow;
    SearchSlice findSlice;
    // Set while a rebuild deletes the old records: the tree ignores selections then.
    std::uint32_t treeRebuilding = 0;

private:
    // The export and import jobs that post to this window.
    RunningJobs runningJobs_;
    std::uint32_t verticalSplit_ = 0;
    std::uint32_t statusLineOn_ = 0;
};
