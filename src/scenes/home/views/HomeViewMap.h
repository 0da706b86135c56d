#pragma once

namespace framework {
class MediatorMap;
}

namespace scenes::home::views {

// The home scene's views and their mediators, mapped while the scene runs.
void mapHomeViews(framework::MediatorMap& mediators);
void unmapHomeViews(framework::MediatorMap& mediators);

}  // namespace scenes::home::views
