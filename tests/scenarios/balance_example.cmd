balance @ROOT@/examples/trainer.txt
