"""The content of the game's data tables, one module per topic; files.py says which section holds what.

Most ids are bound to behaviour in the game code (skills, recipes, talents, artifacts, traits, equipment
skills), so a row's text must say what the code does with its id. In a description the letter "A" is
replaced by the current value: write no other capital A, not even inside a colour tag.
"""
