/*
 * Builds the scrolling box that the book's lists share and gives each list its stacked layers. A
 * subclass calls addLayers when it fills itself, then puts its rows into the returned layers.
 */
#include "popup/book/views/BaseListView.h"

namespace popup::book::views {

namespace {

// The thumb is drawn 12 px left of the bar's place.
constexpr platform::ScrollContainer::BarStyle LIST_BAR{10, 100, 0xFFFFFF, 0.3f, true, 12};

}  // namespace

BaseListView::BaseListView() : _container(std::make_shared<platform::ScrollContainer>(600, 502)) {
    _container->setPosition(20, 190);
    _container->setBottomMargin(20);
    _container->setBarStyle(LIST_BAR);
    addChild(_container);
}

std::vector<std::shared_ptr<platform::DisplayObjectContainer>> BaseListView::addLayers(int count) {
    auto content = std::make_shared<platform::DisplayObjectContainer>();
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> layers;
    // The order of creation is the drawing order: layer 0 lies at the back and the last one in
    // front.
    for (int i = 0; i < count; ++i) {
        layers.push_back(std::make_shared<platform::DisplayObjectContainer>());
        content->addChild(layers.back());
    }
    // The layers are still empty here; the caller fills them afterwards through the returned
    // pointers.
    _container->addItem(content);
    return layers;
}

void BaseListView::onDispose() {
    _container->dispose();
    BaseView::onDispose();
}

}  // namespace popup::book::views
