check @ROOT@/examples/trainer.txt
