/*
 * Turns a picture's name into its number in the SpriteIndex, looks every property up by that
 * number when asked, and saves a picture by name or as null.
 */
#include "engine/render/sprite.h"

#include <fmt/core.h>

#include "engine/base/failure.h"
#include "engine/records/record.h"
#include "engine/render/sprite_index.h"

namespace engine {
namespace {

const SpriteIndex::Picture& PictureAt(int index) {
    // Static, as Name hands out a reference into it when there is no picture.
    static const SpriteIndex::Picture kNone;
    return index < 0 ? kNone : SpriteIndex::Current().pictures.at(index);
}

}  // namespace

Sprite::Sprite(std::string_view name) : Sprite(Find(name)) {
    if (!*this) Fail(fmt::format("There is no picture named '{}'", name));
}

Sprite Sprite::Find(std::string_view name) {
    Sprite sprite;
    sprite.m_Index = SpriteIndex::Current().Find(name);
    return sprite;
}

const std::string& Sprite::Name() const {
    return PictureAt(m_Index).name;
}

Vec2 Sprite::Size() const {
    return PictureAt(m_Index).size;
}

Vec2 Sprite::Pivot() const {
    return PictureAt(m_Index).pivot;
}

Insets Sprite::Border() const {
    return PictureAt(m_Index).border;
}

void Codec<Sprite>::Write(JsonWriter& out, const Sprite& value) {
    value ? out.Text(value.Name()) : out.Null();
}

// Null gives no picture without complaint; an unknown name leaves the value empty before it is
// refused.
void Codec<Sprite>::Read(const JsonReader& in, Sprite& value) {
    value = in.IsNull() ? Sprite() : Sprite::Find(in.Text());
    if (!value && !in.IsNull()) in.Refuse(fmt::format("there is no picture named '{}'", in.Text()));
}

}  // namespace engine
