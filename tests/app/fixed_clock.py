"""The one stopped clock that the program tests give the game and its server, whatever the machine's."""

import datetime
import os

VARIABLE = "IDLE_RPG_CLOCK"


def unix(year, month, day):
    """Noon UTC of that day, when its local date is the same in most time zones."""
    return int(datetime.datetime(year, month, day, 12, tzinfo=datetime.timezone.utc).timestamp())


# A date with a one-digit month and day: a new hero's local date text lacks the leading zeros of the
# server's, so its first settlement runs the daily reset and opens the gains panel, in every zone.
MOMENT = unix(2026, 7, 4)
# A date whose text is the same with or without leading zeros: no reset that day, in most zones.
TWO_DIGIT_MOMENT = unix(2026, 11, 20)


def environment(moment=MOMENT, **changes):
    return {**os.environ, VARIABLE: str(moment), **changes}
