#include "cli/balance_command.h"

#include <array>
#include <charconv>
#include <optional>
#include <span>

#include "app/app.h"
#include "app/balance_window.h"
#include "cli/report_command.h"
#include "cli/text_host.h"
#include "file/model_file.h"
#include "model/numbers.h"

namespace tolvane {
namespace {

struct BalanceArguments {
  std::string model;
  bool json = false;
  // The texts for the balance settings, each when given.
  std::optional<std::string> eta, sm, bandMin, bandMax, ballastAt;
};

// Takes the numbers that follow the option at i, one for each of `into`, and moves i past them.
bool TakeNumbers(const std::vector<std::string>& args, std::size_t& i,
                 std::initializer_list<std::optional<std::string>*> into, std::ostream& err) {
  const std::string& option = args[i];
  bool ok = i + into.size() < args.size();
  for (std::size_t k = 0; ok && k < into.size(); ++k)
    ok = !*into.begin()[k] && ParseStrictNumber(args[i + 1 + k]).has_value();
  if (!ok) {
    err << "tolvane-cli: " << option << (into.size() == 1 ? " takes one number\n" : " takes two numbers\n");
    return false;
  }
  for (std::optional<std::string>* target : into) *target = args[++i];
  return true;
}

std::optional<BalanceArguments> ParseBalanceArguments(const std::vector<std::string>& args, std::ostream& err) {
  BalanceArguments parsed;
  bool haveModel = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    bool ok = true;
    if (word == "--json" && !parsed.json)
      parsed.json = true;
    else if (word == "--eta")
      ok = TakeNumbers(args, i, {&parsed.eta}, err);
    else if (word == "--sm")
      ok = TakeNumbers(args, i, {&parsed.sm}, err);
    else if (word == "--ballast-at")
      ok = TakeNumbers(args, i, {&parsed.ballastAt}, err);
    else if (word == "--band")
      ok = TakeNumbers(args, i, {&parsed.bandMin, &parsed.bandMax}, err);
    else if (!haveModel && !word.starts_with("--")) {
      parsed.model = word;
      haveModel = true;
    } else {
      err << "tolvane-cli: unexpected argument '" << word << "'\n";
      return std::nullopt;
    }
    if (!ok) return std::nullopt;
  }
  if (!haveModel) {
    err << "tolvane-cli: balance needs a MODEL\n";
    return std::nullopt;
  }
  if (!UsableModelName(parsed.model, err)) return std::nullopt;
  return parsed;
}

void ApplySettings(App& app, const BalanceArguments& a) {
  FrmBalance& b = app.model.frmBalance;
  for (auto [text, box] : {std::pair{&a.eta, &b.tbEta},
                           {&a.sm, &b.tbSM},
                           {&a.bandMin, &b.tbBandMin},
                           {&a.bandMax, &b.tbBandMax},
                           {&a.ballastAt, &b.tbBallastAt}})
    if (*text) box->SetText(**text);
}

// The shortest text that reads back as the same double.
std::string JsonNumber(double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

// Each panel of a surface, the root panel first, after the surface's figures.
std::string PanelsJson(const SurfaceFigures& surface) {
  std::string text = ",\"panels\":[";
  for (const PanelFigures& panel : surface.panels) {
    if (text.back() != '[') text += ',';
    text += "{\"span\":" + JsonNumber(panel.span) + ",\"area\":" + JsonNumber(panel.area) +
            ",\"mac\":" + JsonNumber(panel.mac) + '}';
  }
  return text + ']';
}

void WriteJson(std::ostream& out, const BalanceFigures& figures) {
  const std::span<const BalanceRow> rows = BalanceRows();
  std::string text = "{";
  bool first = true;
  const auto member = [&](std::string_view key, const std::string& value) {
    if (!first) text += ',';
    first = false;
    text += '"';
    text += key;
    text += "\":";
    text += value;
  };
  for (const char* surface : {"wing", "tail"}) {
    std::string object = "{";
    for (const BalanceRow& row : rows) {
      if (!row.surface || std::string_view(row.surface) != surface) continue;
      if (const std::optional<double> value = row.Value(figures)) {
        if (object.size() > 1) object += ',';
        object += '"' + std::string(row.key) + "\":" + JsonNumber(*value);
      }
    }
    if (object.size() > 1)
      member(surface, object + PanelsJson(std::string_view(surface) == "wing" ? *figures.wing : *figures.tail) + '}');
  }
  for (const BalanceRow& row : rows) {
    if (row.surface || !row.key) continue;
    if (std::string_view(row.key) == "ballast_position" && figures.verdict)
      member("verdict", '"' + std::string(VerdictName(*figures.verdict)) + '"');
    if (const std::optional<double> value = row.Value(figures)) member(row.key, JsonNumber(*value));
  }
  out << text << "}\n";
}

}  // namespace

int RunBalanceCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::optional<BalanceArguments> parsed = ParseBalanceArguments(args, err);
  if (!parsed) return kReportUsage;

  std::ostream& transcript = parsed->json ? err : out;
  TextHost host(transcript);
  TextPrinter printer(transcript);
  App app(host, printer);
  const bool loaded = LoadModelFile(app.session, parsed->model) == LoadOutcome::Loaded;
  ApplySettings(app, *parsed);
  if (parsed->json)
    WriteJson(out, CurrentBalance(app).figures);
  else
    for (const std::string& line : BalanceSheetLines(app)) out << line << '\n';
  return loaded ? kReportLoaded : kReportLoadFailed;
}

}  // namespace tolvane
