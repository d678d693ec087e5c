// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "batch_keys.h"
#include "check_output.h"
#include "explain_output.h"
#include "fast_request.h"
#include "json_text.h"
#include "options.h"
#include "present/messages.h"
#include "solver/function_table.h"
#include "stream_error.h"

namespace quelmar::cli {

using nlohmann::json;

// Checks run from the whole line inward: the text, the JSON, keys given twice, each key with its
// value, then keys that exclude each other. The first problem found is returned as a message, and
// the request is built on a copy of the defaults.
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
    // Depth 1 is the request object itself, so {"a":"1","a":"2"} sets twice to "a", while keys of
    // a nested object are not watched.
    if (event == json::parse_event_t::key && depth == 1 && twice.empty()) {
      const std::string& key = parsed.get_ref<const std::string&>();
      for (const std::string& k : keys)
        if (k == key) twice = key;
      keys.push_back(key);
    }
    // True keeps what was read; false would drop it from the result.
    return true;
  };
  const json j = json::parse(line, watchKeys, /*allow_exceptions=*/false);
  if (j.is_discarded()) return std::string("not valid JSON");
  if (!j.is_object()) return std::string("not a JSON object");
  if (!twice.empty()) return "key \"" + twice + "\" given twice";
  Request r = defaults;
  // Cleared so that a line naming neither function nor equation is caught below instead of taking
  // over a default.
  r.function.clear();
  // The object iterates in sorted key order, so of several bad keys the alphabetically first is
  // reported. The keys vector keeps the order of the line.
  for (const auto& [key, value] : j.items()) {
    const BatchKey* k = FindBatchKey(key);
    if (!k) return "unknown key \"" + key + "\"";
    // The type is settled here first, so the get calls in the second switch cannot throw.
    switch (k->value) {
      case BatchValue::Text:
        if (!value.is_string()) return "\"" + key + "\" must be a string";
        break;
      case BatchValue::Boolean:
        if (!value.is_boolean()) return "\"" + key + "\" must be true or false";
        break;
      case BatchValue::Precision:
        // 2.0 is refused, being no integer. An unsigned value too large for long long turns
        // negative in the conversion (18446744073709551615 becomes -1) and fails the lower bound.
        if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 3)
          return "\"" + key + "\" must be an integer from 0 to 3";
        break;
    }
    switch (k->id) {
      case BatchKeyId::Field:
        r.texts[static_cast<int>(k->field)] = value.get<std::string>();
        break;
      case BatchKeyId::Function:
        r.function = value.get<std::string>();
        if (!FindFunction(r.function)) return UnknownFunctionMessage(r.function);
        break;
      case BatchKeyId::Equation:
        r.equation = value.get<std::string>();
        break;
      case BatchKeyId::Interval:
        r.interval = value.get<std::string>();
        break;
      case BatchKeyId::Radians:
        r.radians = value.get<bool>();
        break;
      case BatchKeyId::Explain:
        r.explain = value.get<bool>();
        break;
      case BatchKeyId::Answer:
        r.answer = value.get<std::string>();
        break;
      case BatchKeyId::Precision:
        r.precision = value.get<int>();
        break;
    }
  }
  // Presence counts, not content: an empty "interval" text still excludes theta1 and theta2.
  if (r.interval)
    for (const std::string& k : keys)
      if (k == "theta1" || k == "theta2") return "\"" + k + "\" cannot stand beside \"interval\"";
  if (r.equation) {
    // The line holds the function and a, b, n and k: none may be given beside it.
    for (const std::string& k : keys)
      if (FindBatchKey(k)->partOfEquation) return "\"" + k + "\" cannot stand beside \"equation\"";
    return r;
  }
  if (r.function.empty()) return std::string("missing \"function\" (or \"equation\")");
  return r;
}

namespace {

// Appends the basic object for the outcome's kind. AppendOutcomeJson adds further keys by
// reopening its closing brace, so the brace must be the last character written.
void AppendPlainOutcome(std::string& out, const Outcome& o) {
  switch (o.kind) {
    case Outcome::Kind::Solved:
      // These texts are copied without escaping, so plainTexts may be set only when neither holds
      // a quote, a backslash or a control character.
      if (o.plainTexts) {
        out += "{\"principal\":\"";
        out += o.principal;
        out += "\",\"interval\":\"";
        out += o.interval;
        out += "\"}";
      } else {
        AppendJsonObject(out, {{"principal", o.principal}, {"interval", o.interval}});
      }
      return;
    case Outcome::Kind::InputError:
      AppendJsonObject(out, {{"error", OneLine(o.message)}, {"field", ErrorKey(o)}});
      return;
    case Outcome::Kind::NoSolution:
      AppendJsonObject(out, {{"noSolution", kNoSolutionText}});
      return;
    case Outcome::Kind::Fault:
      AppendJsonObject(
          out,
          {{"fault", OneLine(o.message)}, {"principal", o.principal}, {"interval", o.interval}});
      return;
  }
  out += "{}";
}

}  // namespace

// The object of an outcome, with its explanation when one was asked for.
void AppendOutcomeJson(std::string& out, const Outcome& o) {
  AppendPlainOutcome(out, o);
  // To add keys, the closing brace is taken off and put back after them. In a batch, out also
  // holds earlier answers, but each ends in a newline, so a brace at the end belongs to this
  // outcome.
  if (!o.exactPrincipal.empty() && !out.empty() && out.back() == '}') {
    out.pop_back();
    out += ",\"exact_principal\":";
    AppendJsonString(out, o.exactPrincipal);
    if (!o.exactInterval.empty()) {
      out += ",\"exact_interval\":";
      AppendJsonString(out, o.exactInterval);
    }
    out.push_back('}');
  }
  if (!o.reduced.empty() && !out.empty() && out.back() == '}') {
    out.pop_back();
    out += ",\"reduced\":[";
    for (std::size_t i = 0; i < o.reduced.size(); ++i) {
      const ReducedPart& p = o.reduced[i];
      if (i > 0) out.push_back(',');
      // A part with a note has no solutions to list; the note takes their place under
      // "noSolution".
      if (p.note.empty()) {
        AppendJsonObject(
            out, {{"equation", p.equation}, {"principal", p.principal}, {"interval", p.interval}});
      } else {
        AppendJsonObject(out, {{"equation", p.equation}, {"noSolution", p.note}});
      }
    }
    out += "]}";
  }
  if (o.explanation) AppendExplanationJson(out, *o.explanation);
  if (o.check) AppendCheckJson(out, *o.check);
}

std::string OutcomeJson(const Outcome& o) {
  std::string out;
  AppendOutcomeJson(out, o);
  return out;
}

std::string InvalidRequestJson(long long number, const std::string& problem) {
  return JsonObject(
      {{"invalidRequest", OneLine("line " + std::to_string(number) + ": " + problem)}});
}

// True means only that the line was malformed. A request that is read but ends in an input error
// or without a solution still returns false.
bool AppendAnswer(std::string& out, const std::string& line, long long number,
                  const Request& defaults, const NumberFormat& format, LineScratch& scratch) {
  if (line.find_first_not_of(" \t") == std::string::npos) return false;
  const Request* request = &scratch.request;
  // Declared outside the branch because request may point into it until Run is done.
  std::variant<Request, std::string> parsed;
  // A false here does not condemn the line: ParseRequestLine then reads it in full and decides,
  // and supplies the message if it is bad.
  if (!ReadCommonRequest(line, defaults, scratch.request)) {
    parsed = ParseRequestLine(line, defaults);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
      out += InvalidRequestJson(number, *problem);
      out.push_back('\n');
      return true;
    }
    request = &std::get<Request>(parsed);
  }
  AppendOutcomeJson(out, scratch.runner.Run(*request, format));
  out.push_back('\n');
  return false;
}

// Uses a fresh scratch for each call. Every answer ends in a newline, so an empty text can only
// mean a blank line, and the last character is safe to remove.
std::optional<Answer> AnswerLine(const std::string& line, long long number, const Request& defaults,
                                 const NumberFormat& format) {
  Answer answer;
  LineScratch scratch;
  answer.invalidRequest = AppendAnswer(answer.json, line, number, defaults, format, scratch);
  if (answer.json.empty()) return std::nullopt;  // a blank line
  answer.json.pop_back();                        // the "\n"
  return answer;
}

namespace {

// Answers collected and written in large blocks: when a block is full, when
// the reader is about to wait for input, and at the end.
class BlockWriter {
 public:
  // A threshold, not a cap: 65500 pending bytes plus an answer of 300 make 65800, which is over
  // 65536 and is written whole. The extra 4096 reserved leave room for such an overshoot.
  static constexpr std::size_t kBlockBytes = 64 * 1024;

  explicit BlockWriter(Output& out) : out_(out) { pending_.reserve(kBlockBytes + 4096); }

  // Answers are appended straight into this buffer; Commit must follow each finished one, or
  // DropPartial would cut it off.
  std::string& Pending() { return pending_; }
  // The block holds whole answers up to here.
  void Commit() { whole_ = pending_.size(); }
  // Drops an answer left half written by a failure.
  void DropPartial() { pending_.resize(whole_); }
  void FlushIfFull() {
    if (pending_.size() >= kBlockBytes) Flush();
  }
  // Writes everything pending, committed or not, so it may be called only between answers or after
  // DropPartial. If Write throws, failed_ stays set and later calls do nothing.
  void Flush() {
    if (pending_.empty() || failed_) return;
    failed_ = true;  // until the write is done: a failed write is not retried
    out_.Write(pending_);
    failed_ = false;
    pending_.clear();
    // Must be reset with the buffer: a stale larger value would make DropPartial's resize pad the
    // text with NUL bytes.
    whole_ = 0;
  }

 private:
  Output& out_;
  std::string pending_;
  std::size_t whole_ = 0;
  bool failed_ = false;
};

}  // namespace

// Status 2 sticks once a line was malformed or too long; later good lines do not reset it, and the
// batch reads on.
int RunBatch(LineReader& in, Output& out, const Request& defaults, const NumberFormat& format) {
  int status = 0;
  out.EnlargePipe();
  BlockWriter writer(out);
  // An interactive reader gets each answer as soon as no more input waits.
  in.SetBeforeWait([&writer] { writer.Flush(); });
  std::string line;
  LineScratch scratch;
  try {
    // Blank and overlong lines are counted too, so the number in a message matches the line's
    // place in the input.
    for (long long number = 1;; ++number) {
      const LineReader::Status got = in.Next(line);
      if (got == LineReader::Status::End) break;
      if (got == LineReader::Status::TooLong) {
        status = 2;
        writer.Pending() +=
            InvalidRequestJson(number, "longer than " + std::to_string(kMaxLineBytes) + " bytes");
        writer.Pending().push_back('\n');
      } else if (AppendAnswer(writer.Pending(), line, number, defaults, format, scratch)) {
        status = 2;
      }
      writer.Commit();
      writer.FlushIfFull();
    }
  } catch (...) {
    // The answers given before a failure of reading or of memory stay given.
    in.SetBeforeWait(nullptr);
    // A StreamError from this last write is swallowed so that the rethrow below passes on the
    // original failure. If writing was what failed, Flush returns without trying again.
    try {
      writer.DropPartial();
      writer.Flush();
    } catch (const StreamError&) {
    }
    throw;
  }
  // The hook refers to the local writer, so it must be gone before this function returns, as the
  // reader outlives it.
  in.SetBeforeWait(nullptr);
  writer.Flush();
  return status;
}

}  // namespace quelmar::cli
