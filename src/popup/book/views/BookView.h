#pragma once

#include "core/BaseView.h"

namespace popup::book::views {

// The monster book's window: a half-opaque backdrop over the whole screen that takes every touch
// below it; the book's pages are put on it by the book's own mediators.
class BookView final : public core::BaseView {
  public:
    static constexpr float MODAL_ALPHA = 0.5f;

    BookView() { setupModal(MODAL_ALPHA); }
};

}  // namespace popup::book::views
