// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "json_text.h"
#include "present/messages.h"
#include "solver/solve_core.h"

namespace quelmar::cli {

using nlohmann::json;

std::variant<Request, std::string> ParseRequestLine(const std::string& line,
                                                    const Request& defaults) {
  const json j = json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) return std::string("not valid JSON");
  if (!j.is_object()) return std::string("not a JSON object");
  Request r = defaults;
  r.function.clear();
  for (const auto& [key, value] : j.items()) {
    int field = -1;
    for (int i = 0; i < 6; ++i)
      if (key == FieldKey(static_cast<Field>(i))) field = i;
    if (field >= 0) {
      if (!value.is_string()) return "\"" + key + "\" must be a string";
      r.texts[field] = value.get<std::string>();
    } else if (key == "function") {
      if (!value.is_string()) return std::string("\"function\" must be a string");
      r.function = value.get<std::string>();
      if (FunctionIndex(r.function) < 0)
        return "unknown function \"" + r.function + "\" (sin, cos, tan, cotan, sec, cosec)";
    } else if (key == "radians") {
      if (!value.is_boolean()) return std::string("\"radians\" must be true or false");
      r.radians = value.get<bool>();
    } else if (key == "precision") {
      if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 3)
        return std::string("\"precision\" must be an integer from 0 to 3");
      r.precision = value.get<int>();
    } else {
      return "unknown key \"" + key + "\"";
    }
  }
  if (r.function.empty()) return std::string("missing \"function\"");
  return r;
}

std::string OutcomeJson(const Outcome& o) {
  switch (o.kind) {
    case Outcome::Kind::Solved:
      return JsonObject({{"principal", o.principal}, {"interval", o.interval}});
    case Outcome::Kind::InputError:
      return JsonObject({{"error", o.message}, {"field", FieldKey(o.field)}});
    case Outcome::Kind::NoSolution:
      return JsonObject({{"noSolution", kNoSolutionText}});
    case Outcome::Kind::Fault:
      return JsonObject(
          {{"fault", o.message}, {"principal", o.principal}, {"interval", o.interval}});
  }
  return "{}";
}

int RunBatch(std::istream& in, std::ostream& out, const Request& defaults,
             const NumberFormat& format) {
  int status = 0;
  std::string line;
  for (long long number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    const auto parsed = ParseRequestLine(line, defaults);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
      status = 2;
      out << JsonObject({{"invalidRequest", "line " + std::to_string(number) + ": " + *problem}})
          << '\n'
          << std::flush;
      continue;
    }
    out << OutcomeJson(Run(std::get<Request>(parsed), format)) << '\n' << std::flush;
  }
  return status;
}

}  // namespace quelmar::cli
