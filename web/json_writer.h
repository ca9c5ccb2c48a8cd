// SPDX-License-Identifier: GPL-3.0-or-later
// A small writer of JSON text, for the page's binding: values are appended in order, and the
// commas between them are the writer's business.
#pragma once

#include <string>
#include <string_view>

namespace quillot::web {

// Builds one JSON text by appending to a single string, each call returning the writer so that
// calls chain. Keys, values and opening brackets pass through Separate(), which decides on the
// comma from two flags rather than a stack of open containers. Nothing checks the nesting, so
// callers must pair each opening with its closing and follow each Key() with one value.
class JsonWriter {
  public:
    JsonWriter& Begin() { return Open('{'); }
    JsonWriter& End() { return Close('}'); }
    JsonWriter& BeginList() { return Open('['); }
    JsonWriter& EndList() { return Close(']'); }
    // The name of the next value in an object.
    JsonWriter& Key(std::string_view name) {
        Separate();
        Quote(name);
        text_ += ':';
        afterKey_ = true;
        return *this;
    }
    JsonWriter& Value(std::string_view text) {
        Separate();
        Quote(text);
        return *this;
    }
    // Without this overload a string literal would pick Value(bool), since pointer to bool is a
    // built-in conversion and string_view a user-defined one.
    JsonWriter& Value(const char* text) { return Value(std::string_view(text)); }
    JsonWriter& Value(const std::string& text) { return Value(std::string_view(text)); }
    JsonWriter& Value(long long number) {
        Separate();
        text_ += std::to_string(number);
        return *this;
    }
    JsonWriter& Value(int number) { return Value(static_cast<long long>(number)); }
    JsonWriter& Value(double number) {
        Separate();
        // Fixed notation with six decimals: 0.5 becomes 0.500000.
        text_ += std::to_string(number);
        return *this;
    }
    JsonWriter& Value(bool flag) {
        Separate();
        text_ += flag ? "true" : "false";
        return *this;
    }
    JsonWriter& Null() {
        Separate();
        text_ += "null";
        return *this;
    }
    template <typename T>
    JsonWriter& Field(std::string_view name, const T& value) {
        return Key(name).Value(value);
    }
    const std::string& Text() const { return text_; }

  private:
    JsonWriter& Open(char bracket) {
        Separate();
        text_ += bracket;
        first_ = true;
        return *this;
    }
    JsonWriter& Close(char bracket) {
        text_ += bracket;
        // The closed container is itself a value of the outer one, so what follows needs a comma,
        // even after an empty [].
        first_ = false;
        return *this;
    }
    void Separate() {
        // A value right after its key takes no comma; Key() has already written the one before the
        // pair.
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (!first_) text_ += ',';
        first_ = false;
    }
    void Quote(std::string_view text) {
        static constexpr char hex[] = "0123456789abcdef";
        text_ += '"';
        for (const char c : text) {
            // Where char is signed, UTF-8 bytes above 0x7F are negative and would pass for control
            // characters below.
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += c;
            } else if (c == '\n') {
                text_ += "\\n";
            } else if (byte < 0x20) {
                text_ += "\\u00";
                text_ += hex[byte >> 4];
                text_ += hex[byte & 15];
            } else {
                text_ += c;
            }
        }
        text_ += '"';
    }

    std::string text_;
    bool first_ = true;
    bool afterKey_ = false;
};

}  // namespace quillot::web
