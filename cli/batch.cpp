#include "batch.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "present/messages.h"
#include "solver/solve_core.h"

namespace quelmar::cli {

using nlohmann::json;
// Output keys keep the order in which they are written.
using out_json = nlohmann::ordered_json;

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
  out_json j;
  switch (o.kind) {
    case Outcome::Kind::Solved:
      j = {{"principal", o.principal}, {"interval", o.interval}};
      break;
    case Outcome::Kind::InputError:
      j = {{"error", o.message}, {"field", FieldKey(o.field)}};
      break;
    case Outcome::Kind::NoSolution:
      j = {{"noSolution", std::string(kNoSolutionText)}};
      break;
    case Outcome::Kind::Fault:
      j = {{"fault", o.message}, {"principal", o.principal}, {"interval", o.interval}};
      break;
  }
  // Texts from the fields are passed through as they are; invalid UTF-8 in
  // a request is replaced rather than failing the whole line.
  return j.dump(-1, ' ', false, out_json::error_handler_t::replace);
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
      out << out_json{{"invalidRequest", "line " + std::to_string(number) + ": " + *problem}}
                 .dump(-1, ' ', false, out_json::error_handler_t::replace)
          << '\n'
          << std::flush;
      continue;
    }
    out << OutcomeJson(Run(std::get<Request>(parsed), format)) << '\n' << std::flush;
  }
  return status;
}

}  // namespace quelmar::cli
