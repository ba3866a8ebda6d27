/*
 * Builds one form row for each option the queue offers choices for, and later turns the user's
 * changes back into an option list. The constructor does all the talking to the scheduler: it
 * collects option names and hands them one by one to addRow, which picks a control, presets it and
 * records the text it shows. editedOptions needs no connection: it reads the controls again and
 * writes only the rows whose text differs from the recorded one. The CUPS objects live no longer
 * than the constructor, so afterwards the rows and the copied options are the whole state.
 */
#include "platform/spooler/JobPropertiesDialog.h"

#include "platform/spooler/CupsConnection.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QString>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The ones a user looks for first; the queue's other options follow in its order.
const char* const leadingOptions[] = {"copies", "media", "sides"};

// Turns a keyword into a form label: "media-type" becomes "Media type:". An empty name gives just
// the colon.
QString labelFor(const std::string& name)
{
    QString label = QString::fromStdString(name);
    label.replace(QLatin1Char('-'), QLatin1Char(' '));
    if (!label.isEmpty())
        label[0] = label[0].toUpper();
    return label + QLatin1Char(':');
}

std::string choiceText(ipp_attribute_t* attribute, int index, const char* name)
{
    if (ippGetValueTag(attribute) == IPP_TAG_ENUM)
        return ippEnumString(name, ippGetInteger(attribute, index));
    const char* text = ippGetString(attribute, index, nullptr);
    return text ? text : "";
}

// The destination's options hold an enumeration by its number ("finishings=3");
// the list shows its keyword.
std::string shownValue(const std::string& stored, ipp_attribute_t* supported, const char* name)
{
    // Only a value made up entirely of digits is converted. A stored keyword, an empty text or a
    // mixed one comes back unchanged.
    if (ippGetValueTag(supported) != IPP_TAG_ENUM || stored.empty() ||
        stored.find_first_not_of("0123456789") != std::string::npos)
        return stored;
    return ippEnumString(name, std::atoi(stored.c_str()));
}

// A collection's supported values name its members, which are no choices.
bool isCollection(const std::string& name)
{
    // The length test comes first because compare throws when its start lies past the end, and a
    // short name would make size() - 4 wrap around. For "media-col", nine characters long, the
    // comparison starts at 5.
    return name.size() > 4 && name.compare(name.size() - 4, 4, "-col") == 0;
}

bool offersChoices(ipp_attribute_t* attribute)
{
    // A number box has one pair of bounds, so a range counts only when it is single; a list needs
    // at least one entry. Options with other value tags get no row.
    const ipp_tag_t tag = ippGetValueTag(attribute);
    return (tag == IPP_TAG_RANGE && ippGetCount(attribute) == 1) ||
           ((tag == IPP_TAG_KEYWORD || tag == IPP_TAG_NAME || tag == IPP_TAG_ENUM) && ippGetCount(attribute) > 0);
}

} // namespace

JobPropertiesDialog::JobPropertiesDialog(const std::string& queue, const std::string& model, const JobOptions& options,
                                         QWidget* parent)
    : QDialog(parent), options_(options), form_(new QFormLayout)
{
    setWindowTitle(QString::fromStdString(queue) + QStringLiteral(" - Job Properties"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QString::fromStdString(model.empty() ? queue : queue + " (" + model + ")"));
    heading->setTextFormat(Qt::PlainText);
    layout->addWidget(heading);
    layout->addLayout(form_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The heading and buttons are in place by now, so each early return leaves a complete dialog
    // without rows, and usable_ stays false.
    CupsConnection connection;
    if (!connection.isOpen())
        return;
    cups_dest_t* dest = cupsGetNamedDest(connection.http(), queue.c_str(), nullptr);
    if (!dest)
        return;
    cups_dinfo_t* info = cupsCopyDestInfo(connection.http(), dest);
    if (info) {
        usable_ = true;
        std::vector<std::string> names(std::begin(leadingOptions), std::end(leadingOptions));
        if (ipp_attribute_t* creatable =
                cupsFindDestSupported(connection.http(), dest, info, "job-creation-attributes")) {
            // The search keeps an option from getting two rows: if the queue reports media and
            // finishings, the names become copies, media, sides, finishings. Without the attribute
            // only the three leading names are tried.
            for (int index = 0; index < ippGetCount(creatable); ++index) {
                const char* name = ippGetString(creatable, index, nullptr);
                if (name && std::find(names.begin(), names.end(), name) == names.end())
                    names.emplace_back(name);
            }
        }
        for (const std::string& name : names)
            addRow(connection.http(), dest, info, name.c_str());
        // The attributes that addRow looks up belong to this object, so it is freed after the last
        // row is built; the rows keep text copies only.
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
}

void JobPropertiesDialog::addRow(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, const char* name)
{
    ipp_attribute_t* supported = cupsFindDestSupported(http, dest, info, name);
    if (!supported || !offersChoices(supported) || isCollection(name))
        return;
    std::string current;
    if (const std::string* stored = DriverDataOptions::find(options_, name)) {
        current = shownValue(*stored, supported, name);
    } else if (ipp_attribute_t* fallback = cupsFindDestDefault(http, dest, info, name)) {
        // The default must be a keyword too, because findText below compares it with the keywords
        // from choiceText. A default tagged as having no value leaves current empty.
        if (ippGetValueTag(fallback) == IPP_TAG_ENUM) {
            current = ippEnumString(name, ippGetInteger(fallback, 0));
        } else if (ippGetValueTag(fallback) != IPP_TAG_NOVALUE) {
            char text[256];
            ippAttributeString(fallback, text, sizeof text);
            current = text;
        }
    }

    QWidget* control = nullptr;
    if (ippGetValueTag(supported) == IPP_TAG_RANGE) {
        int upper = 0;
        const int lower = ippGetRange(supported, 0, &upper);
        auto* box = new QSpinBox;
        box->setRange(lower, upper);
        // A value outside the range is pulled to the nearer bound: with 1 to 99, a stored "150"
        // shows as 99 and "0" as 1.
        box->setValue(current.empty() ? lower : std::clamp(std::atoi(current.c_str()), lower, upper));
        control = box;
    } else {
        auto* box = new QComboBox;
        for (int index = 0; index < ippGetCount(supported); ++index)
            box->addItem(QString::fromStdString(choiceText(supported, index, name)));
        // Without a value of its own the queue decides: the list shows an empty
        // line rather than a choice that is not in force.
        const QString shown = QString::fromStdString(current);
        // A value the queue does not list also gets a line of its own at the top, so that it stays
        // visible and selected.
        if (box->findText(shown) < 0)
            box->insertItem(0, shown);
        box->setCurrentIndex(box->findText(shown));
        control = box;
    }
    control->setObjectName(QString::fromLatin1(name));
    form_->addRow(labelFor(name), control);
    Row row{name, std::string(), control};
    // Read back from the control, not taken from current, so that clamping does not count as an
    // edit: a stored 150 shown as 99 stays 150 in the options until the user changes the box.
    row.shown = valueOf(row);
    rows_.push_back(row);
}

std::string JobPropertiesDialog::valueOf(const Row& row)
{
    // The cast gives null for a list. The static_cast below relies on addRow creating no third
    // kind of control.
    if (auto* box = qobject_cast<QSpinBox*>(row.control))
        return std::to_string(box->value());
    return static_cast<QComboBox*>(row.control)->currentText().toStdString();
}

JobOptions JobPropertiesDialog::editedOptions() const
{
    JobOptions options = options_;
    for (const Row& row : rows_) {
        const std::string value = valueOf(row);
        // Untouched options keep their stored spelling, such as an enumeration's number, and a
        // default that was merely shown is not added. A changed enumeration is stored as its
        // keyword.
        if (value != row.shown)
            DriverDataOptions::set(options, row.name, value);
    }
    return options;
}
