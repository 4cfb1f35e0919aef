balance flying_wing.txt --json --sm 7.96511627906977 --method formula --no-fuselage
