// The server's readers of what a client posts: form bodies and the fields and saves in them. The
// field names to look up come before "\n--\n", one a line, and the body after it.

#include "fuzz/FuzzSupport.h"
#include "platform/io/Text.h"
#include "server/Fields.h"
#include "server/Form.h"
#include "server/SaveDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [names, body] = fuzz::Halves(fuzz::Text(data, size));
    const server::Form form(body);
    for (const std::string& name : text::Split(names, "\n")) {
        form.Has(name);
        const std::string value = form.Get(name);
        server::ParseInteger<int64_t>(value);
        server::ParseInteger<int>(value);
        server::IsCredential(value);
        server::IsCode(value);
        server::IsPortrait(value);
        server::IsGrant(value);
        if (server::IsSaveDocument(value)) server::WithHeroId(value, 42);
    }
    return 0;
}
