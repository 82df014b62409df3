/*
 * Applies scripted answers to dialogs described as data and builds the answers and the words that
 * report them. Each ScriptAnswer is made by one of the For… constructors or Cancelled, and
 * Describe and DescribeDialog turn answers and dialogs into text for failure messages.
 * ApplyDialogAnswer reads every word of a dialog answer but the last as a field setting and the
 * last as the button; it returns that button without pressing it, leaving the press to the caller.
 * Labels and captions match exactly first, then loosely through Normalised, and every problem
 * throws ScriptFailure through Refuse, whose message lists the dialog's fields and buttons.
 */
#include "platform/script_answer.h"

#include "platform/dialog.h"

#include <cctype>

namespace velmora {

namespace {

// Lower case, blanks collapsed and trimmed, "&&" read as the "&" the toolkit shows.
std::string Normalised(const std::string& s) {
    std::string out;
    bool blank = false;
    // Example: "  O  &&K " becomes "o &k": leading blanks are dropped because blank stays false
    // while out is empty, inner runs become one space, and trailing blanks never show because a
    // space is only written before the next non-blank.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (std::isspace(c)) {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        // Only the second of a "&&" pair is skipped; a single '&' is kept.
        if (c == '&' && i + 1 < s.size() && s[i + 1] == '&') ++i;
        out += static_cast<char>(std::tolower(c));
    }
    return out;
}

bool IsChoosable(const DialogField& f) {
    return f.Kind == FieldKind::Radio || f.Kind == FieldKind::PictureRadio;
}
bool IsEditBox(const DialogField& f) {
    return f.Kind == FieldKind::Text || f.Kind == FieldKind::Number;
}
// Static and Preview fields cannot be named by a script: FindField skips them and DescribeDialog
// leaves them out of its list.
bool IsAddressable(const DialogField& f) {
    return f.Kind != FieldKind::Static && f.Kind != FieldKind::Preview;
}

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Examples: an edit box gives Width="10", and a ticked, disabled check box gives Bold (box,
// ticked, disabled).
std::string DescribeField(const DialogField& f) {
    std::string d = f.Label;
    std::vector<std::string> notes;
    if (IsEditBox(f)) d += "=" + Quoted(f.Value);
    if (IsChoosable(f)) notes.push_back(f.Value == "1" ? "radio, chosen" : "radio");
    if (f.Kind == FieldKind::Check) notes.push_back(f.Value == "1" ? "box, ticked" : "box");
    if (f.Kind == FieldKind::ColourSwatch) notes.push_back("colour " + f.Value);
    if (!f.Enabled) notes.push_back("disabled");
    for (std::size_t i = 0; i < notes.size(); ++i)
        d += (i == 0 ? " (" : ", ") + notes[i];
    if (!notes.empty()) d += ")";
    return d;
}

// The one field a word names: an exact label first, else the single label that matches loosely.
DialogField* FindField(DialogDescription& dialog, const std::string& word, bool& ambiguous) {
    ambiguous = false;
    // An exact label wins even when other labels also match loosely.
    for (auto& f : dialog.Fields)
        if (IsAddressable(f) && f.Label == word) return &f;
    DialogField* found = nullptr;
    for (auto& f : dialog.Fields) {
        if (!IsAddressable(f) || !SameWords(f.Label, word)) continue;
        // Two loose matches clear the result and raise the flag, so a caller must test ambiguous
        // before it reads a null as "no field".
        if (found) ambiguous = true;
        found = &f;
    }
    return ambiguous ? nullptr : found;
}

// No ambiguity is reported here: the first exact caption in button order wins, else the first
// loose match.
const DialogButton* FindButton(const DialogDescription& dialog, const std::string& word) {
    for (const auto& b : dialog.Buttons)
        if (b.Caption == word) return &b;
    for (const auto& b : dialog.Buttons)
        if (SameButton(b.Caption, word)) return &b;
    return nullptr;
}

[[noreturn]] void Refuse(const DialogDescription& dialog, const ScriptAnswer& answer,
                         const std::string& why) {
    // A Line of zero or less leaves out the line reference.
    std::string from = answer.Line > 0 ? " (answer of line " + std::to_string(answer.Line) + ")" : "";
    throw ScriptFailure("dialog " + Quoted(dialog.Caption) + from + ": " + why + "; " +
                        DescribeDialog(dialog));
}

std::optional<bool> OnOff(const std::string& value) {
    // Normalising first lets "ON", " Yes " and "off" through.
    const std::string v = Normalised(value);
    if (v == "on" || v == "1" || v == "yes") return true;
    if (v == "off" || v == "0" || v == "no") return false;
    return std::nullopt;
}

void SetField(DialogDescription& dialog, DialogField& f, const AnswerWord& w, const ScriptAnswer& answer) {
    if (!f.Enabled) Refuse(dialog, answer, Quoted(f.Label) + " is disabled");
    if (IsEditBox(f)) {
        if (!w.Value)
            Refuse(dialog, answer, Quoted(f.Label) + " is an edit box: write " + f.Label + "=VALUE");
        // The edit box takes no more characters than its limit, as on screen.
        f.Value = f.MaxLength > 0 && static_cast<int>(w.Value->size()) > f.MaxLength
                      ? w.Value->substr(0, f.MaxLength)
                      : *w.Value;
        return;
    }
    // A bare word means on, so "Bold" ticks a box and a radio word chooses it.
    const std::optional<bool> on = w.Value ? OnOff(*w.Value) : std::optional<bool>(true);
    if (!on) Refuse(dialog, answer, Quoted(f.Label) + " takes on or off, not " + Quoted(*w.Value));
    if (IsChoosable(f)) {
        // Only choosing another radio clears one, so an explicit off is refused.
        if (!*on)
            Refuse(dialog, answer, "radio button " + Quoted(f.Label) + " is cleared by choosing another");
        dialog.Choose(f.Label);
        return;
    }
    if (f.Kind == FieldKind::Check) {
        f.Value = *on ? "1" : "0";
        return;
    }
    // ColourSwatch fields end here.
    Refuse(dialog, answer, Quoted(f.Label) + " cannot be set from a script");
}

} // namespace

AnswerWord ParseAnswerWord(const std::string& word) {
    // Only the first '=' splits, so "Name=a=b" gives label "Name" and value "a=b", and "Name="
    // gives an empty value that is present, which edit boxes accept and which is not the same as
    // no value.
    const auto eq = word.find('=');
    if (eq == std::string::npos) return {word, std::nullopt};
    return {word.substr(0, eq), word.substr(eq + 1)};
}

ScriptAnswer ScriptAnswer::ForDialog(const std::string& caption, const std::vector<std::string>& words) {
    ScriptAnswer a;
    a.Kind = AnswerKind::Dialog;
    a.Caption = caption;
    for (const auto& w : words)
        a.Words.push_back(ParseAnswerWord(w));
    return a;
}

ScriptAnswer ScriptAnswer::ForMessage(MessageReply reply) {
    ScriptAnswer a;
    a.Kind = AnswerKind::Message;
    a.Reply = reply;
    return a;
}

ScriptAnswer ScriptAnswer::ForInput(const std::string& text) {
    ScriptAnswer a;
    a.Kind = AnswerKind::Input;
    a.Text = text;
    return a;
}

ScriptAnswer ScriptAnswer::ForFile(const std::string& name) {
    ScriptAnswer a;
    a.Kind = AnswerKind::File;
    a.Text = name;
    return a;
}

ScriptAnswer ScriptAnswer::ForColour(Colorref colour) {
    ScriptAnswer a;
    a.Kind = AnswerKind::Colour;
    a.Colour = colour;
    return a;
}

ScriptAnswer ScriptAnswer::ForFont(const FontAnswer& font) {
    ScriptAnswer a;
    a.Kind = AnswerKind::Font;
    a.Font = font;
    return a;
}

ScriptAnswer ScriptAnswer::ForPdfPrinter(const std::string& file) {
    ScriptAnswer a;
    a.Kind = AnswerKind::Printer;
    a.Text = file;
    return a;
}

ScriptAnswer ScriptAnswer::Cancelled(AnswerKind kind) {
    ScriptAnswer a;
    a.Kind = kind;
    a.Cancel = true;
    return a;
}

std::string ReplyName(MessageReply reply) {
    switch (reply) {
    case MessageReply::Yes:
        return "Yes";
    case MessageReply::No:
        return "No";
    case MessageReply::Ok:
        return "OK";
    case MessageReply::Cancel:
        return "Cancel";
    }
    // Reached only for a value outside the listed enumerators.
    return "?";
}

std::string Describe(const ScriptAnswer& a) {
    std::string d = "answer ";
    switch (a.Kind) {
    case AnswerKind::Dialog:
        d += Quoted(a.Caption);
        for (const auto& w : a.Words)
            d += " " + Quoted(w.Value ? w.Label + "=" + *w.Value : w.Label);
        return d;
    case AnswerKind::Message:
        return d + "message " + ReplyName(a.Reply);
    case AnswerKind::Input:
        return d + "input " + (a.Cancel ? "Cancel" : Quoted(a.Text));
    case AnswerKind::File:
        return d + "file " + (a.Cancel ? "Cancel" : Quoted(a.Text));
    case AnswerKind::Colour:
        return d + "colour " + (a.Cancel ? "Cancel" : std::to_string(a.Colour));
    case AnswerKind::Printer:
        return d + "printer " + (a.Cancel ? "Cancel" : "pdf=" + Quoted(a.Text));
    case AnswerKind::Font:
        // Font leaves the switch so its optional parts are written after it.
        break;
    }
    d += "font";
    if (a.Cancel) return d + " Cancel";
    const FontAnswer& f = a.Font;
    if (f.Face) d += " face=" + Quoted(*f.Face);
    if (f.Size) d += " size=" + std::to_string(*f.Size);
    // Parts left unset are omitted; a bold set to false is written bold=off so it stays distinct
    // from unset.
    if (f.Bold) d += *f.Bold ? " bold" : " bold=off";
    if (f.Italic) d += *f.Italic ? " italic" : " italic=off";
    if (f.Colour) d += " colour=" + std::to_string(*f.Colour);
    return d;
}

bool SameWords(const std::string& label, const std::string& word) {
    return label == word || Normalised(label) == Normalised(word);
}

bool SameButton(const std::string& caption, const std::string& word) {
    if (SameWords(caption, word)) return true;
    const std::string c = Normalised(caption), w = Normalised(word);
    // Beyond the loose match, "O K" and "OK" stand for each other, so the word ok presses the "O
    // K" button that AddOkCancelHelp adds.
    return (c == "o k" && w == "ok") || (c == "ok" && w == "o k");
}

std::string DescribeDialog(const DialogDescription& dialog) {
    std::string d = "fields: ";
    bool first = true;
    for (const auto& f : dialog.Fields) {
        if (!IsAddressable(f)) continue;
        d += (first ? "" : ", ") + DescribeField(f);
        first = false;
    }
    if (first) d += "(none)";
    d += "; buttons: ";
    for (std::size_t i = 0; i < dialog.Buttons.size(); ++i)
        d += (i == 0 ? "" : ", ") + dialog.Buttons[i].Caption;
    if (dialog.Buttons.empty()) d += "(none)";
    return d;
}

const DialogButton& ApplyDialogAnswer(DialogDescription& dialog, const ScriptAnswer& answer) {
    // An empty answer is refused before Words.back() below is read.
    if (answer.Words.empty()) Refuse(dialog, answer, "the answer names no button to press");
    // Stopping at i + 1 leaves the last word for the button; each earlier word must set a field,
    // in order, so a later word sees what earlier ones did, and fields set before a refused word
    // stay changed.
    for (std::size_t i = 0; i + 1 < answer.Words.size(); ++i) {
        const AnswerWord& w = answer.Words[i];
        bool ambiguous = false;
        DialogField* f = FindField(dialog, w.Label, ambiguous);
        if (ambiguous) Refuse(dialog, answer, Quoted(w.Label) + " names more than one field");
        // A bare word that names a button and no field gets its own message instead of "no field".
        if (!f && !w.Value && FindButton(dialog, w.Label))
            Refuse(dialog, answer, Quoted(w.Label) + " is a button: only the last word presses a button");
        if (!f) Refuse(dialog, answer, "no field " + Quoted(w.Label));
        SetField(dialog, *f, w, answer);
    }
    const AnswerWord& last = answer.Words.back();
    // A last word carrying a value is never taken as a button.
    const DialogButton* button = last.Value ? nullptr : FindButton(dialog, last.Label);
    if (!button) {
        const std::string word = last.Value ? last.Label + "=" + *last.Value : last.Label;
        Refuse(dialog, answer, "the last word " + Quoted(word) + " is no button");
    }
    // The reference points into dialog.Buttons and stays valid only while that vector is
    // unchanged.
    return *button;
}

} // namespace velmora
