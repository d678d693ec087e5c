// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "explain_output.h"
#include "json_text.h"
#include "present/messages.h"
#include "solver/solve_core.h"

namespace quelmar::cli {

using nlohmann::json;

std::variant<Request, std::string> ParseRequestLine(const std::string& line,
                                                    const Request& defaults) {
  // The JSON reader would take a NUL for the end of the text.
  if (line.find('\0') != std::string::npos) return std::string("holds a NUL byte");
  // The object keeps only the last value of a key given twice, so the keys
  // of the request object are watched as they are read.
  std::vector<std::string> keys;
  std::string twice;
  const json::parser_callback_t watchKeys = [&](int depth, json::parse_event_t event,
                                                json& parsed) {
    if (event == json::parse_event_t::key && depth == 1 && twice.empty()) {
      const std::string& key = parsed.get_ref<const std::string&>();
      for (const std::string& k : keys)
        if (k == key) twice = key;
      keys.push_back(key);
    }
    return true;
  };
  const json j = json::parse(line, watchKeys, /*allow_exceptions=*/false);
  if (j.is_discarded()) return std::string("not valid JSON");
  if (!j.is_object()) return std::string("not a JSON object");
  if (!twice.empty()) return "key \"" + twice + "\" given twice";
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
        return "unknown function \"" + r.function + "\" (" + FunctionList() + ")";
    } else if (key == "radians") {
      if (!value.is_boolean()) return std::string("\"radians\" must be true or false");
      r.radians = value.get<bool>();
    } else if (key == "explain") {
      if (!value.is_boolean()) return std::string("\"explain\" must be true or false");
      r.explain = value.get<bool>();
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

namespace {

std::string PlainOutcomeJson(const Outcome& o) {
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

}  // namespace

std::string OutcomeJson(const Outcome& o) {
  std::string object = PlainOutcomeJson(o);
  if (o.explanation) AppendExplanationJson(object, *o.explanation);
  return object;
}

std::string InvalidRequestJson(long long number, const std::string& problem) {
  return JsonObject({{"invalidRequest", "line " + std::to_string(number) + ": " + problem}});
}

std::optional<Answer> AnswerLine(const std::string& line, long long number, const Request& defaults,
                                 const NumberFormat& format) {
  if (line.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
  const auto parsed = ParseRequestLine(line, defaults);
  if (const auto* problem = std::get_if<std::string>(&parsed))
    return Answer{InvalidRequestJson(number, *problem), true};
  return Answer{OutcomeJson(Run(std::get<Request>(parsed), format)), false};
}

int RunBatch(LineReader& in, Output& out, const Request& defaults, const NumberFormat& format) {
  int status = 0;
  std::string line;
  for (long long number = 1;; ++number) {
    std::optional<Answer> answer;
    switch (in.Next(line)) {
      case LineReader::Status::End:
        return status;
      case LineReader::Status::TooLong:
        answer = Answer{
            InvalidRequestJson(number, "longer than " + std::to_string(kMaxLineBytes) + " bytes"),
            true};
        break;
      case LineReader::Status::Line:
        answer = AnswerLine(line, number, defaults, format);
        break;
    }
    if (!answer) continue;
    if (answer->invalidRequest) status = 2;
    answer->json.push_back('\n');
    out.Write(answer->json);
  }
}

}  // namespace quelmar::cli
