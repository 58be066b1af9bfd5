/*
 * Pairs a Write and a Read for each basic type that records are made of, so that what one puts
 * into JSON the other takes back. Numbers, vectors and booleans use JSON's own forms, while dates
 * and colours travel as text. Text of the wrong form is turned down through the reader's Refuse.
 */
#include <fmt/format.h>

#include <charconv>

#include "engine/records/record.h"

namespace engine {
namespace {

// Hands the reader the limits of the target type, for int -2147483648 to 2147483647; the cast
// relies on the result lying within them.
template <class Integer>
Integer ReadInteger(const JsonReader& in) {
    return static_cast<Integer>(in.Integer(std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()));
}

template <class Vector>
void WriteVector(JsonWriter& out, const Vector& value) {
    out.BeginArray();
    for (int i = 0; i < Vector::length(); ++i) out.Number(value[i]);
    out.EndArray();
}

template <class Vector>
void ReadVector(const JsonReader& in, Vector& value) {
    // Read aside first, so `value` isn't touched until Numbers has returned.
    float numbers[Vector::length()];
    in.Numbers(numbers, Vector::length());
    for (int i = 0; i < Vector::length(); ++i) value[i] = numbers[i];
}

}  // namespace

void Codec<bool>::Write(JsonWriter& out, const bool& value) {
    out.Bool(value);
}
void Codec<bool>::Read(const JsonReader& in, bool& value) {
    value = in.Bool();
}

void Codec<int>::Write(JsonWriter& out, const int& value) {
    out.Integer(value);
}
void Codec<int>::Read(const JsonReader& in, int& value) {
    value = ReadInteger<int>(in);
}

void Codec<std::int64_t>::Write(JsonWriter& out, const std::int64_t& value) {
    out.Integer(value);
}
void Codec<std::int64_t>::Read(const JsonReader& in, std::int64_t& value) {
    value = ReadInteger<std::int64_t>(in);
}

void Codec<float>::Write(JsonWriter& out, const float& value) {
    out.Number(value);
}
void Codec<float>::Read(const JsonReader& in, float& value) {
    value = static_cast<float>(in.Number());
}

void Codec<double>::Write(JsonWriter& out, const double& value) {
    out.Number(value);
}
void Codec<double>::Read(const JsonReader& in, double& value) {
    value = in.Number();
}

void Codec<std::string>::Write(JsonWriter& out, const std::string& value) {
    out.Text(value);
}
void Codec<std::string>::Read(const JsonReader& in, std::string& value) {
    // A null counts as empty text, and is written back as text rather than null.
    value = in.IsNull() ? "" : in.Text();
}

void Codec<DateTime>::Write(JsonWriter& out, const DateTime& value) {
    out.Text(value.ToIso());
}
void Codec<DateTime>::Read(const JsonReader& in, DateTime& value) {
    const std::optional<DateTime> parsed = DateTime::ParseIso(in.Text());
    // Refuse must not return, as the next line reads the parsed date without another check.
    if (!parsed) in.Refuse("must be a date such as 2026-03-10T15:00:00");
    value = *parsed;
}

void Codec<Vec2>::Write(JsonWriter& out, const Vec2& value) {
    WriteVector(out, value);
}
void Codec<Vec2>::Read(const JsonReader& in, Vec2& value) {
    ReadVector(in, value);
}

void Codec<Vec3>::Write(JsonWriter& out, const Vec3& value) {
    WriteVector(out, value);
}
void Codec<Vec3>::Read(const JsonReader& in, Vec3& value) {
    ReadVector(in, value);
}

void Codec<Color>::Write(JsonWriter& out, const Color& value) {
    // Clamping keeps each channel to two hex digits: 0.2 gives 51, written 33, and 1.7 gives ff. A
    // negative number would bring a minus sign into the text.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    out.Text(fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a)));
}

void Codec<Color>::Read(const JsonReader& in, Color& value) {
    std::string text = in.Text();
    // Without alpha the colour is opaque: #ffcc00 is read as #ffcc00ff.
    if (text.size() == 7) text += "ff";
    std::uint32_t rgba = 0;
    // Taken after the append, which may move the characters.
    const char* end = text.data() + text.size();
    // The length is tested first, so text[0] exists when it is read. Parsing stops at the first
    // character that isn't a hex digit, so stopping before the end means a bad one; eight digits
    // just fill the 32 bits.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        in.Refuse("must be a colour such as #ffcc00");
    }
    // The lowest byte is alpha: 80 at the end is 128, or about 0.5.
    value = Color::Rgb(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}

}  // namespace engine
