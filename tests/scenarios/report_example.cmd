report @ROOT@/examples/trainer.txt
