#pragma once
// The file dialog: a modal frame that lets the user pick a file in the file
// system, in an open form or a save form. It is Qt's own (non-native) file dialog
// inside a frame of ours, with the controls of a dialog template below it, which
// the handler reaches by their ids.
//
// The constructor runs the whole dialog: it builds it, offers the initialisation
// event to the handler, shows it modally and returns when the user cancelled or
// the handler's OK check let the chosen file through. Paths use "/"; a proposed
// file name may end in a pattern ("*.REG"), which then filters the list in any
// letter case. An existing file is chosen without a question. First thread only.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/windows/IFrameWindow.h"

#include <map>

class IFileDialogHandler;
class QWidget;

class IFileDialog : public IFrameWindow {
public:
    class Settings {
    public:
        // The title replaces the template's.
        Settings& setTitle(const IString& title);
        Settings& setOKButtonText(const IString& text);
        // A file, a folder and a file ("/home/ann/a.reg"), or a folder and a
        // pattern ("/home/ann/*.REG"): the dialog starts in that folder.
        Settings& setFileName(const IString& name);
        Settings& setOpenDialog();
        Settings& setSaveAsDialog();
        Settings& setDialogTemplate(unsigned long templateId);

        const IString& title() const { return title_; }
        const IString& okButtonText() const { return okText_; }
        const IString& fileName() const { return fileName_; }
        bool isSaveAsDialog() const { return saveAs_; }
        unsigned long dialogTemplate() const { return template_; }

    private:
        IString title_;
        IString okText_;
        IString fileName_;
        bool saveAs_ = false;
        unsigned long template_ = 0;
    };

    enum Style : unsigned long {
        helpButton = 0x0001,
        // The save form shows its file list greyed unless this is given.
        enableFileList = 0x0002,
    };
    static unsigned long defaultStyle() { return 0; }

    // The event the handler sees once, before the dialog shows.
    enum : unsigned long { initDialog = 0x003B };

    // parent null: the desktop. The dialog stays above owner and blocks it.
    IFileDialog(IWindow* parent, IWindow* owner, IFileDialogHandler* handler, const Settings& settings,
                unsigned long style = defaultStyle());
    ~IFileDialog() override;

    // True when the dialog closed with a chosen file.
    bool pressedOK() const { return pressedOK_; }
    // The chosen file's full path; empty after Cancel.
    const IString& fileName() const { return fileName_; }

    // The template's controls, by id; an id the template does not have is ignored.
    bool isSelected(unsigned long controlId) const;
    IFileDialog& select(unsigned long controlId);
    IString controlText(unsigned long controlId) const;
    IFileDialog& setControlText(unsigned long controlId, const IString& text);
    IFileDialog& setTextLimit(unsigned long controlId, unsigned long characters);

private:
    void build(const Settings& settings, unsigned long style);
    void addTemplateControls(QWidget* area, unsigned long templateId);
    // What OK or Cancel in the file dialog leads to.
    void finish(bool accepted, const IString& file);

    IFileDialogHandler* handler_;
    std::map<unsigned long, QWidget*> controls_;
    bool pressedOK_ = false;
    IString fileName_;
};
