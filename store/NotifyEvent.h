#pragma once
// The event that background jobs and the import post to the main window, and its
// payload. The payload is made on the heap by the sender and freed by the receiver.

#include "platform/corvane/core/IEvent.h"
#include "platform/corvane/core/IString.h"
#include "resources/ResourceIds.h"

#include <cstdint>

class IWindow;

enum NotifyCode : std::uint8_t {
    NotifyImportFailed = 1,
    NotifyImportDone = 2,
    NotifyExportFailed = 3,
    NotifyExportDone = 4,
    NotifyPrintFailed = 5,
    NotifyPrintDone = 6,
    NotifyProfileImported = 7,
};

// Event ids are this base plus the code.
inline constexpr unsigned long NotifyEventBase = EventId::notifyBase;

struct NotifyPayload {
    IString text; // a file name or key path
    std::uint8_t flag = 0;
};

class NotifyEvent : public IEvent {
public:
    // A sender's event: parameter 1 is a new payload with a copy of text and flag.
    NotifyEvent(std::uint8_t code, std::uint8_t flag, const IString& text, std::uint32_t parameter2);
    // The receiver's event, built again from a received one; it makes no payload.
    explicit NotifyEvent(const IEvent& received);

    const IString& notificationText() const { return text_; }
    std::uint8_t notificationCode() const { return static_cast<std::uint8_t>(eventId() & 0xFF); }
    std::uint8_t flag() const { return flag_; }
    NotifyPayload* payload() const { return reinterpret_cast<NotifyPayload*>(parameter1()); }

    // Posts the event to window; the payload then belongs to the receiver. When the
    // post fails the payload is freed here and the result is false.
    bool postTo(const IWindow& window) const;

private:
    IString text_;
    std::uint8_t flag_;
};
