balance @ROOT@/examples/trainer.txt --method formula --no-fuselage
