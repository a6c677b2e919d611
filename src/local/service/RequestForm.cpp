/*
 * Splits a form-encoded body into decoded fields once, in the constructor, and converts a field to
 * a number or a list only when it is asked for. Each getter goes through Text, so an absent field
 * and a malformed one end in the same refusal, thrown by Refuse.
 */
#include "local/service/RequestForm.h"

#include <charconv>

#include "engine/core/Strings.h"
#include "local/service/ServiceMessage.h"

namespace {

std::string Decode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            decoded += text[at] == '+' ? ' ' : text[at];
            continue;
        }
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned char byte = 0;
        // Both characters must be hex digits: for "%4g" or a "%4" that ends the text, parsing
        // stops after one, and the form is refused.
        if (std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin() != 2) {
            throw RequestRefused(ServiceReply::kBadRequest, "The form has a broken escape");
        }
        decoded += static_cast<char>(byte);
        // Skips the two digits; the loop's own step skips the "%".
        at += 2;
    }
    return decoded;
}

template <class T>
T Checked(const std::optional<T>& value, const std::string& name) {
    if (!value) RequestForm::Refuse(name);
    return *value;
}

}  // namespace

RequestForm::RequestForm(std::string_view body) {
    for (const std::string& field : Split(body, '&')) {
        const std::size_t equals = field.find('=');
        // Names and values are decoded only after the split, so an escaped "&" or "=" stays part
        // of its text. The first "=" divides the field, one without any is dropped, and of
        // repeated names the last wins.
        if (equals != std::string::npos) _fields[Decode(field.substr(0, equals))] = Decode(field.substr(equals + 1));
    }
}

const std::string& RequestForm::Text(const std::string& name) const {
    const auto found = _fields.find(name);
    if (found == _fields.end()) Refuse(name);
    return found->second;
}

const std::string& RequestForm::Text(const std::string& name, std::size_t longest) const {
    const std::string& text = Text(name);
    if (text.size() > longest) Refuse(name);
    return text;
}

std::int64_t RequestForm::Long(const std::string& name) const {
    return Checked(ParseLong(Text(name)), name);
}

int RequestForm::Int(const std::string& name) const {
    return Checked(ParseInt(Text(name)), name);
}

std::int64_t RequestForm::Amount(const std::string& name) const {
    const std::int64_t amount = Long(name);
    if (amount < 0) Refuse(name);
    return amount;
}

std::vector<int> RequestForm::Ints(const std::string& name) const {
    std::vector<int> numbers;
    // An absent field has already thrown in Text, so only one that is present and empty gives no
    // numbers.
    if (Text(name).empty()) return numbers;
    for (const std::string& piece : Split(Text(name), ',')) numbers.push_back(Checked(ParseInt(piece), name));
    return numbers;
}

void RequestForm::Refuse(const std::string& name) {
    throw RequestRefused(ServiceReply::kBadRequest, "The field " + name + " is missing or malformed");
}
