/*
 * Swaps scene nodes for copies of a model that take over the old node's name, parent, place among
 * siblings and active state. The list overload runs the single one per entry, skipping null
 * entries.
 */
#include "framework/ReplaceBy/replace_by.h"

namespace ReplaceBy {

Node* ReplaceByUtility::ReplaceBy(Node* replaced, const Node* model, bool scaleOverride) {
    if (!replaced || !model) return nullptr;
    Node& clone = model->Copy();
    clone.SetName(replaced->Name());
    clone.SetParent(replaced->Parent(), Keep::Local);
    // Set after the parent, since the index counts among that parent's children.
    clone.SetSiblingIndex(replaced->SiblingIndex());
    clone.SetLocalPosition(replaced->LocalPosition());
    clone.SetLocalRotation(replaced->LocalRotation());
    clone.SetLocalScale(scaleOverride ? model->LocalScale() : replaced->LocalScale());
    clone.SetActive(replaced->Active());
    replaced->DestroyNow();
    return &clone;
}

void ReplaceByUtility::ReplaceBy(const std::vector<Ref<Node>>* replaced, const Node* model,
                                 std::vector<Ref<Node>>* created, bool scaleOverride) {
    if (!replaced || replaced->empty() || !model) return;
    // Iterates over a copy, so `created` may be the same vector as `replaced` and grow meanwhile.
    for (const Ref<Node>& entry : std::vector<Ref<Node>>(*replaced)) {
        Node* clone = ReplaceBy(entry.Get(), model, scaleOverride);
        if (clone && created) created->emplace_back(clone);
    }
}

}  // namespace ReplaceBy
