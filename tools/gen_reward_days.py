#!/usr/bin/env python3
"""Writes assets/scenes/parts/RewardDays.scene: the daily reward's six days,
spliced under "DaysHolder" in MainScene (template RewardDay of that scene)."""
import scenegen

# What each day's label promises: the coins DailyRewards pays on that day.
AMOUNTS = [100, 200, 300, 400, 500, 1000]
SPACING = 240


def build():
    p = scenegen.Part("RewardDays", "gen_reward_days.py", ["The daily reward's days 1 to 6, left to right."])
    for d, amount in enumerate(AMOUNTS, start=1):
        p.instance(0, f"Day{d}", "RewardDay",
                   [f"DayText Text.text = 第{d}天", f"AmountText Text.text = {amount}"],
                   f"anchor=0.5,0.5 pos={(d - 3.5) * SPACING:g},0 size=220,300")
    return [p]


if __name__ == "__main__":
    scenegen.main(build)
