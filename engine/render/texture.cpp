/*
 * Builds textures from bitmaps, encoded bytes, resources or the screen's size, all through
 * FromBitmap.
 */
#include "engine/render/texture.h"

#include "engine/core/screen.h"
#include "engine/render/sprite_source.h"

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
    auto texture = std::make_shared<Texture>();
    texture->bitmap = std::move(bitmap);
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view file) {
    auto bitmap = Bitmap::Decode(file);
    return bitmap ? FromBitmap(std::move(*bitmap)) : nullptr;
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    const Sprite::Source* source = Sprite::Load(path).GetSource();
    if (!source) return nullptr;
    // The sprite's bitmap is copied into a new texture, so making this one repeat leaves the
    // sprite's own as it was. A drawing keeps its proportions, as only its longer side is given.
    auto texture = FromBitmap(source->texture ? source->texture->bitmap
                                              : source->Rasterise(CeilToInt(std::max(source->size.x, source->size.y))));
    texture->repeats = true;
    return texture;
}

std::shared_ptr<Texture> Texture::Target(float resolution) {
    auto texture = FromBitmap({Vec2i(Screen::Size() * resolution)});
    texture->targetResolution = resolution;
    return texture;
}
