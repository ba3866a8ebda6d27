#pragma once
// The widget of IMultiLineEdit: a plain-text edit that refuses typing and pasting
// beyond a number of characters, while a longer text set by the program stays
// whole.

#include <QPlainTextEdit>

class MultiLineEditWidget : public QPlainTextEdit {
public:
    explicit MultiLineEditWidget(QWidget* parent);

    // 0: no limit.
    void setLimit(qsizetype characters) { limit_ = characters; }
    qsizetype limit() const { return limit_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many characters may be inserted in place of the selection.
    qsizetype room() const;

    qsizetype limit_ = 0;
};
