#pragma once

namespace engine {
class Object;
}

namespace content {

// The kart on `root`, as the template "Cars/Kart" builds it.
void BuildKart(engine::Object& root);

}  // namespace content
