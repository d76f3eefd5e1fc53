#pragma once

// Models the whole town uses. Each returns one shared Model, built on first use; the Build functions are their
// recipes (with any effect they carry), registered for the gallery.

#include "content/kit/models/model.h"
#include "engine/core/object.h"

namespace models {

const kit::Model& House();  // a bakery: its sign is a loaf
const kit::Model& Tree();
kit::Model NewTree();  // the tree's recipe made anew, for a scene that cuts what it hides
// Other kinds, for a wood or a garden that should not be one tree over and over.
const kit::Model& Fir();
const kit::Model& Birch();
const kit::Model& BlossomTree();
const kit::Model& AnyTree(int n);  // the kinds in turn, mostly apple trees, for a row or a wood of mixed trees
const kit::Model& Rock();
const kit::Model& Pond();  // a patch of water in a sandy rim, about 3 m across
const kit::Model& GrassTuft();
const kit::Model& Flowers();
const kit::Model& Pebbles();
const kit::Model& Fence();  // one 1.6 m piece along x

void BuildHouse(engine::Object& root);  // with smoke from the chimney

}  // namespace models
