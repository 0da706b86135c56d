/*
 * Carries a request to the alert: AlertCommand reads the type first and uses the texts and the
 * backdrop's alpha only for OPEN.
 */
#pragma once

#include <string>

#include "framework/Event.h"

namespace common::alert::event {

// Opens the alert (a title, a message and one OK button) or closes it.
class AlertEvent final : public framework::EventOf<AlertEvent> {
  public:
    static inline const framework::EventType OPEN = framework::eventType<AlertEvent>("open");
    static inline const framework::EventType CLOSE = framework::eventType<AlertEvent>("close");

    // Everything after the type has a default, so CLOSE needs the type alone, and an OPEN without
    // an alpha gets a backdrop of 0.8.
    explicit AlertEvent(framework::EventType type, std::string title = "", std::string message = "",
                        double modalAlpha = 0.8)
        : EventOf(type), _title(std::move(title)), _message(std::move(message)), _modalAlpha(modalAlpha) {}

    // Both texts are returned as references into the event and must be copied if they are to
    // outlive it.
    const std::string& title() const { return _title; }
    const std::string& message() const { return _message; }
    double modalAlpha() const { return _modalAlpha; }

  private:
    std::string _title;
    std::string _message;
    double _modalAlpha;
};

}  // namespace common::alert::event
