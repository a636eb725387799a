#pragma once

#include <cstdint>
#include <optional>
#include <string>

class CDoorSystemObject;
class CPatioSystemObject;
class CSecGlzSystemObject;
class CSystemObject;
class CVerSldrSystemObject;
class DocumentSet;
class QWidget;

// What the designer, the door sheet and the item sheets hand the answer
// dialog: the question, its current answer and, for material questions, the
// current values of the question record. Only the system the kind needs is
// set.
struct AnswerRequest {
    std::string kind;
    std::string question;
    std::string answer;
    std::string ventNo;
    std::int32_t doorFlag = 0;
    const CSystemObject* system = nullptr;
    const CDoorSystemObject* doorSystem = nullptr;
    const CSecGlzSystemObject* sgSystem = nullptr;
    const CPatioSystemObject* patioSystem = nullptr;
    const CVerSldrSystemObject* vsSystem = nullptr;
    std::int16_t required = 0;
    std::int32_t quantity = 0;
    std::int32_t size = 0;
    std::int16_t top = 0;
    std::int16_t bottom = 0;
    std::int16_t left = 0;
    std::int16_t right = 0;
};

// The dialog's outputs after OK; for other than material questions the
// numbers and flags are the request's.
struct AnswerResult {
    std::string answer;
    std::int16_t required = 0;
    std::int32_t quantity = 0;
    std::int32_t size = 0;
    std::int16_t top = 0;
    std::int16_t bottom = 0;
    std::int16_t left = 0;
    std::int16_t right = 0;
};

// Runs the answer dialog modally; nullopt when it was cancelled.
std::optional<AnswerResult> AskAnswer(DocumentSet& docs, const AnswerRequest& request,
                                      QWidget* parent = nullptr);
