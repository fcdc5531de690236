// GS1 Digital Link: GS1 element strings as an https URI that a phone opens
// and a till reads back, "https://id.gs1.org/01/09521234543213/10/ABC123?17=261231"
// (GS1 Digital Link standard: URI syntax, its grammar's path order).
#pragma once

#include <string>
#include <string_view>

#include "encoding/payload_fields.h"

inline constexpr std::string_view kGs1DigitalLinkFields = "Elementstring; Domain";
enum TGs1DigitalLinkField : unsigned char { dlElements, dlDomain };
static_assert(FieldCount(kGs1DigitalLinkFields) == dlDomain + 1);

// GS1's own resolver, where the entry names no domain.
inline constexpr std::string_view kGs1Resolver = "https://id.gs1.org";

// The element string, in brackets, checked as GS1 has it, becomes the URI:
// the domain (its own path kept, no "/" at its end), the primary key and
// its qualifiers as path elements "/AI/value" in the grammar's order, the
// other AIs in the entry's order as the query "?AI=value&AI=value"; in
// the values every character but letters, digits, "-", "." and "_"
// percent-encoded.
void BuildGs1DigitalLink(std::string_view entry, TPayload& out);

// The way back, for readers and tests: the element string of a URI that
// BuildGs1DigitalLink gives, path elements first, then the query; false
// for a URI without a primary key.
bool Gs1DigitalLinkElements(std::string_view uri, std::string& elements);
