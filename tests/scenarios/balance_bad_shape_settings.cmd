balance @ROOT@/examples/trainer.txt --method tables --dihedral-tail 75
