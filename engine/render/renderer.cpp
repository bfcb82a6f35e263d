/*
 * Keeps a renderer's material either shared or its own; copying a renderer copies a material of
 * its own, so the two can be repainted separately.
 */
#include "engine/render/renderer.h"

Renderer::Renderer(const Renderer& original)
    : Component(original),
      sortingLayer(original.sortingLayer),
      sortingOrder(original.sortingOrder),
      tint(original.tint),
      material(original.ownsMaterial ? std::make_shared<Material>(*original.material) : original.material),
      ownsMaterial(original.ownsMaterial) {}

void Renderer::SetMaterial(std::shared_ptr<Material> value) {
    material = std::move(value);
    ownsMaterial = false;
}

Material& Renderer::OwnMaterial() {
    // Only the first call after `SetMaterial` copies; later ones return the same material.
    if (!std::exchange(ownsMaterial, true)) material = std::make_shared<Material>(material ? *material : Material{});
    return *material;
}
