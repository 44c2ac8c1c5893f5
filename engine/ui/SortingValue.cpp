#include "engine/ui/SortingValue.h"

namespace engine {

// Until the render service's sorting-layer table is in, every layer sorts as the default one.
int SortingValue(std::string_view) { return 0; }

}  // namespace engine
