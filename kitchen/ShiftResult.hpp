#pragma once

struct ShiftState;

// The result screens at the end of a shift, one per mode, and what a result
// stores. A collaborator of the shift controller's end of shift.
namespace ShiftResult {

// Career: the win or lose screen with meals, tips and the coloured score
// against the level's goal; a win stores its stars in the ledger and, in the
// guided first level, the tutorial as passed.
void ShowCareer(ShiftState& shift);

// Time attack: its end screen with what the shift earned.
void ShowTimeAttack(const ShiftState& shift);

}  // namespace ShiftResult
