#pragma once
// The widget of a frame window: a main window whose central part stacks the client
// and the extensions below it.

#include <QMainWindow>

#include <functional>

class QVBoxLayout;

class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(QWidget* ownerWidget);

    QVBoxLayout* body() const { return body_; }
    // Called whenever the frame is hidden (closed, dismissed).
    std::function<void()> onHidden;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QVBoxLayout* body_;
};
