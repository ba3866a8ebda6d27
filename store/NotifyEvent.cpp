#include "store/NotifyEvent.h"

#include "platform/corvane/core/IWindow.h"

NotifyEvent::NotifyEvent(std::uint8_t code, std::uint8_t flag, const IString& text, std::uint32_t parameter2)
    : IEvent(NotifyEventBase + code, reinterpret_cast<IEventParameter>(new NotifyPayload{text, flag}), parameter2),
      text_(text),
      flag_(flag)
{
}

NotifyEvent::NotifyEvent(const IEvent& received)
    : IEvent(received),
      text_(received.parameter1() ? reinterpret_cast<NotifyPayload*>(received.parameter1())->text : IString()),
      flag_(received.parameter1() ? reinterpret_cast<NotifyPayload*>(received.parameter1())->flag : 0)
{
}

bool NotifyEvent::postTo(const IWindow& window) const
{
    if (window.postEvent(*this))
        return true;
    delete payload();
    return false;
}
