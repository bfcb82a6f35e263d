#pragma once

#include <vector>

#include "engine/core/node.h"

namespace ReplaceBy {

/// Swaps scene objects for copies of a model, in their places.
struct ReplaceByUtility {
    static Node* ReplaceBy(Node* objectToReplace, const Node* model, bool scaleOverride);
    static void ReplaceBy(const std::vector<Ref<Node>>* objectsToReplace, const Node* model,
                          std::vector<Ref<Node>>* createdObjects, bool scaleOverride);
};

}  // namespace ReplaceBy
