#pragma once

// The SDK's objects that the first scene holds: the entry component, the file wrapper, the tools bridge, the
// deep-link router and the analytics services. A desktop start on another scene can hold them too.

namespace engine {
class Object;
}

namespace content {

void BuildServices(engine::Object& entry);

}  // namespace content
