// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_translator.h"

#include "qt_text.h"
#include "words.h"

namespace quillot {

// Both context and source must match an entry exactly. The null string returned otherwise lets Qt
// try its other translators and finally the source text.
QString ToolkitTranslator::translate(const char* context, const char* source, const char*,
                                     int) const {
    // A string_view cannot be built from a null pointer.
    if (context == nullptr || source == nullptr) return {};
    const std::string_view inContext(context);
    const std::string_view text(source);
    for (const words::ToolkitText& known : words::ToolkitTexts()) {
        if (known.context == inContext && known.source == text) return Words(known.text);
    }
    return {};
}

}  // namespace quillot
