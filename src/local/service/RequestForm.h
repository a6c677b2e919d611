#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The fields of a request. Whatever is malformed, missing or of the wrong kind throws RequestRefused.
class RequestForm {
public:
    explicit RequestForm(std::string_view body);

    bool Has(const std::string& name) const { return _fields.contains(name); }
    const std::string& Text(const std::string& name) const;
    /// No longer than this many bytes.
    const std::string& Text(const std::string& name, std::size_t longest) const;
    std::int64_t Long(const std::string& name) const;
    int Int(const std::string& name) const;
    /// A whole number that is not negative.
    std::int64_t Amount(const std::string& name) const;
    /// Whole numbers joined by commas; an empty text has none.
    std::vector<int> Ints(const std::string& name) const;

    [[noreturn]] static void Refuse(const std::string& name);

private:
    std::map<std::string, std::string> _fields;
};
