#pragma once
// The dialog behind DevPostDeviceModes: one row per option the queue offers, a
// number box for a range (copies) and a list of the queue's choices otherwise,
// each showing the value the options hold, else the queue's default, else an
// empty line (the queue decides). Collections (media-col ...) are left out: they
// offer no plain choices. Each control is named after its option, so that it can
// be found. First thread only.

#include "platform/spooler/DriverDataOptions.h"

#include <QDialog>

#include <cups/cups.h>

#include <string>
#include <vector>

class QWidget;

class JobPropertiesDialog : public QDialog {
public:
    // Asks the scheduler for the queue's choices; isUsable is false when it cannot.
    JobPropertiesDialog(const std::string& queue, const std::string& model, const JobOptions& options, QWidget* parent);

    bool isUsable() const { return usable_; }
    // The options with the values the user changed.
    JobOptions editedOptions() const;

private:
    struct Row {
        std::string name;
        std::string shown; // the value shown when the dialog opened
        QWidget* control;
    };
    void addRow(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, const char* name);
    static std::string valueOf(const Row& row);

    JobOptions options_;
    std::vector<Row> rows_;
    class QFormLayout* form_;
    bool usable_ = false;
};
