#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

// A URL-encoded form, decoded field by field on demand. The body must outlive it.
class Form {
public:
    explicit Form(std::string_view body) : body_(body) {}

    // The first field of that name. Get reads a missing field as empty.
    bool Has(std::string_view name) const;
    std::string Get(std::string_view name) const;

private:
    std::optional<std::string_view> FindEncoded(std::string_view name) const;

    std::string_view body_;
};

}  // namespace server
