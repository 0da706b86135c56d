/*
 * Joins the root view to its context: create() builds both, and shutdown() takes them apart.
 */
#include "MainView.h"

#include "MainContext.h"
#include "platform/display/Stage.h"

std::shared_ptr<MainView> MainView::create(platform::Stage& stage,
                                           const std::function<void(framework::Injector&)>& mapServices) {
    auto view = std::make_shared<MainView>();
    view->_context = std::make_unique<MainContext>(view, stage);
    if (mapServices) mapServices(view->_context->injector());
    return view;
}

// Defined here because destroying the unique_ptr needs the complete MainContext.
MainView::~MainView() = default;

void MainView::startup() {
    _context->startup();
}

void MainView::shutdown() {
    // Children leave while the context still exists.
    removeChildren();
    _context.reset();
}
