#pragma once
// The handler of the import dialog: it adds nothing to the plain file-dialog
// handler, so the dialog takes whatever file the user chooses, also one that does
// not exist (the import then reports that it failed).

#include "platform/corvane/windows/IFileDialogHandler.h"

class ImportFileDialogHandler : public IFileDialogHandler {};
